// Exact fractions for the house-edge sums; an overflow stops the tool instead of lying.
#include "tools/house_edge/fraction.h"

#include <cstdio>
#include <cstdlib>

namespace house_edge {
namespace {

// Also ends the tool for a zero denominator. It does not return, so callers need no error path.
[[noreturn]] void Overflow() {
    std::fputs("house_edge: fraction overflow\n", stderr);
    std::exit(2);
}

// Euclid's method on absolute values. Gcd(12, 18) goes through (18, 12), (12, 6) and (6, 0) to 6.
// Gcd(0, 6) is 6, which makes 0/6 into 0/1.
Wide Gcd(Wide a, Wide b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

Wide Multiply(Wide a, Wide b) {
    Wide r = 0;
    // The builtin reports a result that does not fit, where a plain signed product would be
    // undefined.
    if (__builtin_mul_overflow(a, b, &r)) {
        Overflow();
    }
    return r;
}

Wide Add(Wide a, Wide b) {
    Wide r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
        Overflow();
    }
    return r;
}

std::string WideText(Wide value) {
    if (value == 0) {
        return "0";
    }
    const bool negative = value < 0;
    std::string digits;
    while (value != 0) {
        // The remainder of a negative value is negative, so the sign is dropped digit by digit.
        // Negating the whole value first would fail for the lowest one, which has no positive
        // counterpart.
        const int digit = static_cast<int>(value % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
        value /= 10;
    }
    return negative ? "-" + digits : digits;
}

} // namespace

Fraction::Fraction(Wide numerator, Wide denominator) {
    if (denominator == 0) {
        Overflow();
    }
    // The sign moves to the numerator: 3/-6 is stored as -1/2.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide g = Gcd(numerator, denominator);
    Numerator = g == 0 ? 0 : numerator / g;
    Denominator = g == 0 ? 1 : denominator / g;
}

Fraction operator+(Fraction a, Fraction b) {
    // Dividing out the common factor first keeps the products small. For 1/4 + 1/6, g is 2, the
    // sum is 3 + 2 and the denominator 2 * 6, giving 5/12.
    const Wide g = Gcd(a.Denominator, b.Denominator);
    const Wide left = Multiply(a.Numerator, b.Denominator / g);
    const Wide right = Multiply(b.Numerator, a.Denominator / g);
    return Fraction(Add(left, right), Multiply(a.Denominator / g, b.Denominator));
}

Fraction operator-(Fraction a, Fraction b) {
    return a + Fraction(-b.Numerator, b.Denominator);
}

Fraction operator*(Fraction a, Fraction b) {
    // Reduces crosswise before multiplying, to put off overflow: 2/3 * 3/4 becomes 1/2 * 1/1.
    const Fraction x(a.Numerator, b.Denominator);
    const Fraction y(b.Numerator, a.Denominator);
    return Fraction(Multiply(x.Numerator, y.Numerator), Multiply(x.Denominator, y.Denominator));
}

Fraction operator/(Fraction a, Fraction b) {
    // Dividing by zero builds a fraction with denominator 0, which stops the tool in the
    // constructor.
    return a * Fraction(b.Denominator, b.Numerator);
}

bool operator==(Fraction a, Fraction b) {
    // Comparing the parts is enough because the constructor leaves one form for each value.
    return a.Numerator == b.Numerator && a.Denominator == b.Denominator;
}

std::string FractionText(Fraction f) {
    if (f.Denominator == 1) {
        return WideText(f.Numerator);
    }
    return WideText(f.Numerator) + "/" + WideText(f.Denominator);
}

std::string PercentText(Fraction f) {
    // Thousandths of a percent, rounded half away from zero.
    const Wide scaled = Multiply(f.Numerator, 100'000);
    // Division truncates towards zero, so half the denominator is added away from zero first. For
    // 7/495: (700000 + 247) / 495 = 1414, printed as 1.414.
    const Wide half = f.Denominator / 2;
    Wide rounded = (scaled < 0 ? scaled - half : scaled + half) / f.Denominator;
    const bool negative = rounded < 0;
    rounded = negative ? -rounded : rounded;
    std::string fractionDigits = WideText(rounded % 1000);
    // Restores leading zeros: a remainder of 10 becomes "010".
    fractionDigits.insert(0, 3 - fractionDigits.size(), '0');
    return (negative ? "-" : "") + WideText(rounded / 1000) + "." + fractionDigits;
}

} // namespace house_edge
