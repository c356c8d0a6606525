// The w:d number formatter. A value is first written with 12 significant
// decimal digits (what a Real6 holds), then rounded half away from zero on that
// digit string to the wanted decimals, so the result is what a user reading the
// typed value expects (2.675 gives 2.68 although the double is 2.67499...).
#include "platform/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vlt {

namespace {

constexpr int kSignificantDigits = 12;

// Blanks in front of text until it is width characters long.
std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The digits of |value| scaled by 10^decimals, rounded half away from zero.
std::string ScaledDigits(double value, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, std::fabs(value));
  // buf is "d.ddddddddddde+XX": the digits d1..d12 and the decimal exponent.
  std::string digits;
  digits += buf[0];
  digits.append(buf + 2, kSignificantDigits - 1);
  int exponent = std::atoi(buf + kSignificantDigits + 2);
  // value = 0.d1d2...d12 * 10^(exponent + 1); keep the digits down to 10^-decimals.
  int keep = exponent + 1 + decimals;
  if (keep >= kSignificantDigits) return digits + std::string(keep - kSignificantDigits, '0');
  if (keep < 0) return "0";
  bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    int i = keep - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) ++digits[i]; else digits.insert(0, 1, '1');
  }
  return digits.empty() ? "0" : digits;
}

}  // namespace

// value right-aligned in width characters with decimals places.
std::string FormatFixed(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (std::isnan(value)) return PadLeft("NaN", width);
  if (std::isinf(value)) return PadLeft(value < 0 ? "-Inf" : "Inf", width);
  std::string digits = value == 0.0 ? "0" : ScaledDigits(value, decimals);
  // Integer part gets at least one digit: "0.05", not ".05".
  if (static_cast<int>(digits.size()) <= decimals)
    digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - decimals);
  if (decimals > 0) text += '.' + digits.substr(digits.size() - decimals);
  if (value < 0) text.insert(0, 1, '-');  // a negative value keeps its sign even at zero
  return PadLeft(text, width);
}

// An integer right-aligned in width characters.
std::string FormatInt(int64_t value, int width) { return PadLeft(std::to_string(value), width); }

namespace {

// text when it fits in width, else width overflow marks.
std::string FitOrMark(std::string text, int width) {
  return static_cast<int>(text.size()) <= width ? text : std::string(width, kOverflowMark);
}

}  // namespace

// value in exactly width characters, dropping decimals before giving up on the digits.
std::string FitFixed(double value, int width, int decimals) {
  for (int d = decimals; d > 0; --d) {
    std::string text = FormatFixed(value, width, d);
    if (static_cast<int>(text.size()) <= width) return text;
  }
  return FitOrMark(FormatFixed(value, width, 0), width);
}

std::string FitInt(int64_t value, int width) { return FitOrMark(FormatInt(value, width), width); }

bool FitsColumn(double value, int width) {
  return static_cast<int>(FormatFixed(value, width, 0).size()) <= width;
}

}  // namespace vlt
