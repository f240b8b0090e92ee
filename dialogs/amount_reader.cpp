// Reading the typed amount of the bet amount dialog as whole dollars.
#include "dialogs/amount_reader.h"

#include "rules/money.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace dialogs {
namespace {

// Anything this far from zero is outside every amount, so wider values need not be kept.
constexpr std::int64_t WholeLimit = 100'000'000'000LL;
constexpr std::int64_t ExponentLimit = 1'000'000'000LL;

struct TypedNumber {
    bool Negative = false;
    std::int64_t Whole = 0;   // the integer part, at most WholeLimit
    bool HasFraction = false; // a non-zero digit after the integer part
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Exact decimal reading: the digits and the exponent are kept as they are, so no rounding of a
// floating-point value can turn 2.9999999999999999999 into 3.
TypedNumber ReadTypedNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    // Players write money with a dollar sign; it means nothing more here.
    if (at < text.size() && text[at] == '$') {
        ++at;
    }
    TypedNumber number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.Negative = text[at] == '-';
        ++at;
    }
    std::string digits;
    std::int64_t pointShift = 0; // digits after the decimal point
    bool sawDigit = false;
    while (at < text.size() && IsDigit(text[at])) {
        sawDigit = true;
        if (!digits.empty() || text[at] != '0') {
            digits += text[at];
        }
        ++at;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            sawDigit = true;
            if (!digits.empty() || text[at] != '0') {
                digits += text[at];
            }
            ++pointShift;
            ++at;
        }
    }
    if (!sawDigit) {
        return {};
    }
    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
        std::size_t e = at + 1;
        bool negativeExponent = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            negativeExponent = text[e] == '-';
            ++e;
        }
        if (e < text.size() && IsDigit(text[e])) {
            while (e < text.size() && IsDigit(text[e])) {
                exponent = std::min(exponent * 10 + (text[e] - '0'), ExponentLimit);
                ++e;
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
        }
    }
    // The value is digits x 10^(exponent - pointShift); digits has no leading zeros.
    const std::int64_t shift = exponent - pointShift;
    const std::int64_t length = static_cast<std::int64_t>(digits.size());
    const std::int64_t wholeDigits = length + shift;
    if (wholeDigits <= 0) {
        number.HasFraction = !digits.empty();
        return number;
    }
    if (wholeDigits > 12) {
        number.Whole = WholeLimit;
        return number;
    }
    for (std::int64_t i = 0; i < wholeDigits; ++i) {
        number.Whole = number.Whole * 10 + (i < length ? digits[static_cast<std::size_t>(i)] - '0' : 0);
    }
    number.Whole = std::min(number.Whole, WholeLimit);
    for (std::int64_t i = wholeDigits; i < length; ++i) {
        if (digits[static_cast<std::size_t>(i)] != '0') {
            number.HasFraction = true;
        }
    }
    return number;
}

} // namespace

std::int32_t ReadAmount(std::string_view text) {
    const TypedNumber number = ReadTypedNumber(text);
    return rules::SaturateMoney(number.Negative ? -number.Whole : number.Whole);
}

std::int32_t ReadAmountPlus(std::string_view text, int addend) {
    const TypedNumber number = ReadTypedNumber(text);
    const std::int64_t whole = number.Negative ? -number.Whole : number.Whole;
    std::int64_t sum = whole + addend;
    // A fraction pulls the exact sum toward zero only when whole and fraction lie on opposite sides
    // of it: -2.5 + 5 is 2.5, which truncates to 2, not to -2 + 5.
    if (number.HasFraction) {
        if (number.Negative && sum > 0) {
            sum -= 1;
        } else if (!number.Negative && sum < 0) {
            sum += 1;
        }
    }
    return rules::SaturateMoney(sum);
}

} // namespace dialogs
