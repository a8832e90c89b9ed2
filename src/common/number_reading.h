// The readings of a typed number: the number a text begins with.
#pragma once

#include <cstdint>
#include <string>

namespace ldv {

// The value of the number the text begins with: blanks (spaces, tabs, line breaks) are
// skipped wherever they stand, then an optional sign, digits with one decimal point and an
// optional exponent (E or D), or &H hexadecimal / &O octal digits. 0 when there is none.
double Leading_Number(const std::string& text);

// The plain decimal number the text begins with, after the blanks in front of it: an optional
// sign and digits with one decimal point; a blank, an exponent letter or anything else ends it.
// 0 when there is none. "1 2" is 1, "1e1" is 1 and "&H8" is 0.
double Leading_Decimal(const std::string& text);

// Rounds to the nearest whole number, a half to the even one, clamped into 64 bits.
std::int64_t Round_Half_Even(double value);

// Leading_Number brought to a whole number with a half to the even one.
std::int64_t Whole_Number(const std::string& text);
// Leading_Decimal brought to a whole number with a half to the even one.
std::int64_t Whole_Decimal(const std::string& text);

}  // namespace ldv
