// Exact fractions for the house-edge sums; an overflow stops the tool instead of lying.
#pragma once

#include <cstdint>
#include <string>

namespace house_edge {

using Wide = __int128;

struct Fraction {
    Wide Numerator = 0;
    Wide Denominator = 1; // always positive, lowest terms

    Fraction() = default;
    Fraction(Wide numerator, Wide denominator = 1);

    bool IsZero() const { return Numerator == 0; }
};

Fraction operator+(Fraction a, Fraction b);
Fraction operator-(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);
bool operator==(Fraction a, Fraction b);

// "7/495", or "0".
std::string FractionText(Fraction f);
// The fraction as a percentage rounded to three decimals, "1.414".
std::string PercentText(Fraction f);

} // namespace house_edge
