// Reading the typed amount of the bet amount dialog as whole dollars.
#pragma once

#include <cstdint>
#include <string_view>

namespace dialogs {

// The number at the start of text: leading blanks, one optional "$", an optional sign, digits
// with an optional decimal point and fraction, an optional exponent (E, e, D or d). Reading stops
// at the first character that does not fit; no digit reads as 0. The fraction is dropped toward
// zero and the result saturates at the limits of a signed 32-bit amount.
std::int32_t ReadAmount(std::string_view text);

// The number in text plus addend, the fraction dropped only after the addition ("-2.5" plus 5 is
// 2), saturated like ReadAmount.
std::int32_t ReadAmountPlus(std::string_view text, int addend);

} // namespace dialogs
