// The one reading of a typed number.
#include "common/number_reading.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace ldv {

namespace {

// Reads typed text as a number in two ways that share one decimal parser, Decimal_At.
// Leading_Number strips the blanks first and also takes an exponent or an & prefix, while
// Leading_Decimal skips only the blanks in front. The whole-number forms pass either result
// through Round_Half_Even, so text that begins with no number comes out as 0 and not as an error.
bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text with every blank removed: blanks inside a number do not end it.
std::string Without_Blanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!Is_Blank(c)) out += c;
  return out;
}

// Stops at the first character that is no digit of the radix, so "&O18" gives 1. The sum is a
// double: a very long number loses low digits instead of wrapping round.
double Radix_Digits(const std::string& s, std::size_t at, int radix) {
  double value = 0;
  for (; at < s.size(); ++at) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[at])));
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0 || digit >= radix) break;
    value = value * radix + digit;
  }
  return value;
}

// The decimal number at s[i]: an optional sign, digits with at most one decimal point and, when
// asked for, an exponent of E or D. 0 when no digit follows.
double Decimal_At(const std::string& s, std::size_t i, bool withExponent) {
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  double mantissa = 0;
  int scale = 0;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      digits = true;
      // Past this size further digits are dropped to keep the mantissa finite; those before the
      // point raise the scale instead, so the magnitude stays right.
      if (mantissa < 1e300) {
        mantissa = mantissa * 10 + (s[i] - '0');
        if (point) --scale;
      } else if (!point) {
        ++scale;
      }
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  // A letter with no digits after it changes nothing: "5E" is 5.
  if (withExponent && i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
    int exponent = 0;
    bool expDigits = false;
    for (; j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])); ++j) {
      expDigits = true;
      // The cap keeps a long exponent from overflowing the int, while the loop still runs over its
      // digits.
      if (exponent < 10000) exponent = exponent * 10 + (s[j] - '0');
    }
    if (expDigits) scale += expNegative ? -exponent : exponent;
  }
  // "12.5" arrives as 125 with scale -1. Dividing by 10 avoids multiplying by 0.1, which a double
  // cannot hold exactly.
  const double value =
      scale < 0 ? mantissa / std::pow(10.0, -scale) : mantissa * std::pow(10.0, scale);
  return negative ? -value : value;
}

}  // namespace

double Leading_Number(const std::string& text) {
  const std::string s = Without_Blanks(text);
  if (s.size() >= 2 && s[0] == '&') {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    if (kind == 'H') return Radix_Digits(s, 2, 16);
    if (kind == 'O') return Radix_Digits(s, 2, 8);
    return 0;
  }
  return Decimal_At(s, 0, true);
}

double Leading_Decimal(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && Is_Blank(text[i])) ++i;
  return Decimal_At(text, i, false);
}

std::int64_t Round_Half_Even(double value) {
  // "0E999" multiplies 0 by infinity, which is not a number.
  if (std::isnan(value)) return 0;
  // Just under 2^63, so the cast and the step up below stay in range.
  constexpr double limit = 9.2e18;
  if (value >= limit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
  const double whole = std::floor(value);
  const double fraction = value - whole;
  auto result = static_cast<std::int64_t>(whole);
  // floor goes downward for negatives too: -2.5 gives -3 and 0.5, and the odd -3 steps up to -2,
  // while 2.5 stays at 2.
  if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0))) ++result;
  return result;
}

std::int64_t Whole_Number(const std::string& text) { return Round_Half_Even(Leading_Number(text)); }

std::int64_t Whole_Decimal(const std::string& text) {
  return Round_Half_Even(Leading_Decimal(text));
}

}  // namespace ldv
