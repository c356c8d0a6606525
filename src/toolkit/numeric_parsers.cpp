// The parsers of the fixed 8-position numeric entry. Only the positions up
// to the count of non-blank characters are read, so a blank among them is an
// error. Digits are taken exactly and the value rounded once: an integer
// must fit in 16 bits, a real becomes the Real6 nearest to the typed number.
#include <cstdint>

#include "platform/real6.h"
#include "toolkit/numeric_entry.h"

namespace vlt {

namespace {

constexpr int kEntrySize = 8;

// The typed text as the 8-position entry: positions past the text read as blanks.
struct Entry {
  std::string_view text;
  // Position p (1-based).
  char At(int p) const { return p <= static_cast<int>(text.size()) ? text[p - 1] : ' '; }
  int NonBlankCount() const {
    int n = 0;
    for (int p = 1; p <= kEntrySize; ++p)
      if (At(p) != ' ') ++n;
    return n;
  }
  // Positions from..to as a number, or -1 when one of them is not a digit.
  int64_t Digits(int from, int to) const {
    int64_t v = 0;
    for (int p = from; p <= to; ++p) {
      const char c = At(p);
      if (c < '0' || c > '9') return -1;
      v = v * 10 + (c - '0');
    }
    return v;
  }
};

}  // namespace

Parsed<int16_t> ParseInteger(std::string_view text) {
  const Entry e{text};
  const int64_t v = e.Digits(1, e.NonBlankCount());
  if (v < 0) return {0, EntryFault::NotADigit};
  if (v > INT16_MAX) return {0, EntryFault::TooLarge};
  return {static_cast<int16_t>(v)};
}

Parsed<double> ParseReal(std::string_view text) {
  const Entry e{text};
  const int n = e.NonBlankCount();
  int d = 0;
  for (int p = 1; p <= kEntrySize && d == 0; ++p)
    if (e.At(p) == '.') d = p;
  int64_t whole = 0, fraction = 0;
  int fractionDigits = 0;
  if (d == 0) {
    whole = e.Digits(1, n);
  } else {
    whole = e.Digits(1, d - 1);
    if (d < n) {
      fraction = e.Digits(d + 1, n);
      fractionDigits = n - d;
    }
  }
  if (whole < 0 || fraction < 0) return {0, EntryFault::NotADigit};
  // At most 8 digits in all, so numerator and scale are exact and the quotient is the
  // double nearest to the typed decimal.
  double scale = 1;
  for (int i = 0; i < fractionDigits; ++i) scale *= 10;
  return {RoundToReal6(static_cast<double>(whole * static_cast<int64_t>(scale) + fraction) / scale)};
}

}  // namespace vlt
