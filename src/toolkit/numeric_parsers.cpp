// The parsers of the fixed 8-position numeric entry. Only the positions up
// to the count of non-blank characters are read, so a blank among them is an
// error. Digits are taken exactly and the value rounded once: an integer
// must fit in 16 bits, a real becomes the Real6 nearest to the typed number.
#include <algorithm>
#include <cstdint>

#include "platform/real6.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"

namespace vlt {

constexpr int kEntrySize = 8;

// Fill NumericEntry with blanks and copy the text over its start.
void SetNumericEntry(Toolkit& tk, const std::string& text) {
  tk.numericEntry = std::string(kEntrySize, ' ');
  tk.numericEntry.replace(0, std::min<size_t>(text.size(), kEntrySize),
                          text.substr(0, kEntrySize));
}

// Position p (1-based) of the entry; missing positions read as blanks.
static char At(const Toolkit& tk, int p) {
  return p <= static_cast<int>(tk.numericEntry.size()) ? tk.numericEntry[p - 1] : ' ';
}

static int NonBlankCount(const Toolkit& tk) {
  int n = 0;
  for (int p = 1; p <= kEntrySize; ++p)
    if (At(tk, p) != ' ') ++n;
  return n;
}

// Positions from..to as a number, or -1 when one of them is not a digit.
static int64_t Digits(const Toolkit& tk, int from, int to) {
  int64_t v = 0;
  for (int p = from; p <= to; ++p) {
    const char c = At(tk, p);
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// An integer of at most 16 bits; false after the PROMPT ERROR box (value 0).
bool ParseInteger(Toolkit& tk, int16_t& value) {
  const int64_t v = Digits(tk, 1, NonBlankCount(tk));
  if (v < 0 || v > INT16_MAX) {
    value = 0;
    ShowPromptError(tk);
    return false;
  }
  value = static_cast<int16_t>(v);
  return true;
}

// A non-negative decimal with an optional point; false after the PROMPT ERROR box (value 0).
bool ParseReal(Toolkit& tk, double& value) {
  const int n = NonBlankCount(tk);
  int d = 0;
  for (int p = 1; p <= kEntrySize && d == 0; ++p)
    if (At(tk, p) == '.') d = p;
  int64_t whole = 0, fraction = 0;
  int fractionDigits = 0;
  if (d == 0) {
    whole = Digits(tk, 1, n);
  } else {
    whole = Digits(tk, 1, d - 1);
    if (d < n) {
      fraction = Digits(tk, d + 1, n);
      fractionDigits = n - d;
    }
  }
  if (whole < 0 || fraction < 0) {
    value = 0;
    ShowPromptError(tk);
    return false;
  }
  // At most 8 digits in all, so numerator and scale are exact and the quotient is the
  // double nearest to the typed decimal.
  double scale = 1;
  for (int i = 0; i < fractionDigits; ++i) scale *= 10;
  value = RoundToReal6(static_cast<double>(whole * static_cast<int64_t>(scale) + fraction) / scale);
  return true;
}

}  // namespace vlt
