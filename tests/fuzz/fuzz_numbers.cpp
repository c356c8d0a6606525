// Fuzz target: the number formatter, the Real6 conversions and the two
// numeric-entry parsers on arbitrary input. Six bytes are taken as a Real6
// and formatted in every width and number of decimals the screens and files
// use; the rest is the text typed at a numeric prompt, parsed as an integer
// and as a real. Findings: a crash or sanitizer report, a field that is not a
// plain fixed-point number, a Real6 that does not survive a round trip, a
// parsed real that a Real6 cannot hold or that is negative, a refused entry
// with a value, an integer the real parser reads otherwise.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_program.h"
#include "platform/number_format.h"
#include "platform/real6.h"
#include "toolkit/numeric_entry.h"

using namespace vlt;
using vlt::fuzz::Finding;

namespace {

bool PlainNumber(const std::string& s, int width) {
  if (static_cast<int>(s.size()) < width) return false;
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && s[i] == '-') ++i;
  bool digit = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') digit = true;
    else if (s[i] == '.' && !point) point = true;
    else return false;
  }
  return digit;
}

void CheckReal6(const uint8_t* bytes) {
  const double v = Real6ToDouble(bytes);
  if (std::isnan(v) || std::isinf(v)) Finding("a Real6 read as nan or infinity");
  uint8_t back[6];
  DoubleToReal6(v, back);
  if (Real6ToDouble(back) != v) Finding("a Real6 value changed on a round trip");
  for (int width : {0, 2, 3, 4, 5, 6, 9, 12})
    for (int decimals : {0, 2, 3, 7}) {
      const std::string s = FormatFixed(v, width, decimals);
      if (!PlainNumber(s, width)) Finding("a fixed-point field that is not a number");
    }
}

void CheckParsers(const std::string& text) {
  const Parsed<int16_t> i = ParseInteger(text);
  const Parsed<double> r = ParseReal(text);
  if ((!i && i.value != 0) || (!r && r.value != 0)) Finding("a refused entry with a value");
  if (i.value < 0) Finding("a negative integer");
  if (r && (r.value < 0 || RoundToReal6(r.value) != r.value)) Finding("a parsed real a Real6 cannot hold");
  // Digits alone read the same as either number; only a 16-bit limit sets them apart.
  if (i && (!r || r.value != i.value)) Finding("an integer the real parser reads otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t real[6] = {};
  std::memcpy(real, data, size < 6 ? size : 6);
  CheckReal6(real);
  if (size > 6) CheckParsers(std::string(reinterpret_cast<const char*>(data + 6), size - 6));
  return 0;
}
