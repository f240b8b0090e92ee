// The typed amount of the bet amount dialog: what each text reads as.
#include "dialogs/amount_reader.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Feeds literal texts through two readers and compares the int that comes back. The first table
// fixes what ReadAmount makes of a text alone, the second what ReadAmountPlus gives once a whole
// number is added. Both drop the fraction toward zero and stop at the ends of the int range
// instead of wrapping.
struct AmountCase {
    const char* Text;
    int Expected;
};

TEST(AmountReader, ReadsTheNumberAtTheStart) {
    const std::string longDigits(5000, '9');
    const AmountCase cases[] = {
        {"", 0},
        {"25", 25},
        {"10 dollars", 10},
        {"7.9", 7},
        {"12.75", 12},
        {"2e1", 20},
        {"2D1", 20},
        {"25e-1", 2},
        {"2e", 2},
        {"2e+", 2},
        {"-5", -5},
        {"-7.9", -7},
        {"+8", 8},
        {"ten", 0},
        {"   42", 42},
        {"\t42", 42},
        {"$25", 25},
        {"  $10", 10},
        {"$$25", 0},
        {"$-3", -3},
        {"-$3", 0},
        {"$ 25", 0},
        {"%101", 0},
        {"&H10", 0},
        {".5", 0},
        {"5.", 5},
        {"0000000000000000000000123", 123},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"1e30", 2147483647},
        {"-1e30", -2147483647 - 1},
        {"1e99999999999999999999", 2147483647},
        {"1e-99999999999999999999", 0},
        {"2.9999999999999999999999", 2},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(dialogs::ReadAmount(c.Text), c.Expected) << '"' << c.Text << '"';
    }
    // 5000 nines lie far beyond the range of a double and still stop at the upper limit. The same
    // digits behind "0." stay below 1 and must give 0, not round up.
    EXPECT_EQ(dialogs::ReadAmount(longDigits), 2147483647);
    EXPECT_EQ(dialogs::ReadAmount("0." + longDigits), 0);
}

struct PlusCase {
    const char* Text;
    int Addend;
    int Expected;
};

// The fraction has to survive until the sum: "-2.5" plus 5 is 2.5 and gives 2, while cutting first
// would give -2 + 5 = 3.
TEST(AmountReader, DropsTheFractionAfterTheAddition) {
    const PlusCase cases[] = {
        {"", 5, 5},
        {"12.75", 5, 17},
        {"-2.5", 5, 2},
        {"-2", 5, 3},
        {"-7.5", 5, -2},
        {"-0.5", 1, 0},
        {"2147483647", 25, 2147483647},
        {"-1e30", 25, -2147483647 - 1},
    };
    for (const PlusCase& c : cases) {
        EXPECT_EQ(dialogs::ReadAmountPlus(c.Text, c.Addend), c.Expected)
            << '"' << c.Text << "\" + " << c.Addend;
    }
}

} // namespace
