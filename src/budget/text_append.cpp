#include "budget/text_append.h"

#include "platform/cp437.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vlt {

namespace {

// Powers of ten a double holds exactly (up to 1e22), and their use on both sides.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The ten significant digits of |v| as an integer (1e9 to 1e10 - 1) with the decimal
// exponent of the first one; false when the quick scaling cannot be trusted to round as
// the exact value does (far out of range, or within a hair of a half).
bool TenDigits(double v, int64_t& digits, int& exponent) {
  const double a = std::fabs(v);
  if (!(a >= 1e-12 && a < 1e12)) return false;
  // The exponent from the binary one (log10 2 is 78913 / 2^18), put right by one look at
  // the powers of ten; a guess still off at a boundary falls back below.
  exponent = (std::ilogb(a) * 78913) >> 18;
  if (exponent + 1 >= 0 ? a >= kPow10[exponent + 1] : a * kPow10[-(exponent + 1)] >= 1) ++exponent;
  const int shift = 9 - exponent;
  const double scaled = shift >= 0 ? a * kPow10[shift] : a / kPow10[-shift];
  if (scaled < 1e9 - 0.5 || scaled >= 1e10 - 0.5) return false;
  const double whole = std::floor(scaled);
  const double frac = scaled - whole;
  if (std::fabs(frac - 0.5) < 1e-4) return false;
  digits = static_cast<int64_t>(whole) + (frac > 0.5 ? 1 : 0);
  if (digits == 10000000000) {
    digits = 1000000000;
    ++exponent;
  }
  return true;
}

}  // namespace

// As "%.10g" writes it: fixed for exponents -4 to 9, else d.ddde-XX; no trailing zeros.
char* PutNumber(char* p, double v) {
  int64_t digits = 0;
  int exponent = 0;
  if (v == 0) {
    *p++ = '0';
    return p;
  }
  if (!TenDigits(v, digits, exponent)) return std::to_chars(p, p + 32, v, std::chars_format::general, 10).ptr;
  // Two digits at a time.
  static const char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char d[10];
  uint64_t rest = static_cast<uint64_t>(digits);
  for (int k = 8; k >= 0; k -= 2, rest /= 100) {
    d[k] = kPairs[2 * (rest % 100)];
    d[k + 1] = kPairs[2 * (rest % 100) + 1];
  }
  int last = 9;
  while (last > 0 && d[last] == '0') --last;
  if (v < 0) *p++ = '-';
  if (exponent >= -4 && exponent < 10) {
    if (exponent < 0) {
      *p++ = '0';
      *p++ = '.';
      for (int k = -1; k > exponent; --k) *p++ = '0';
      for (int k = 0; k <= last; ++k) *p++ = d[k];
      return p;
    }
    for (int k = 0; k <= exponent; ++k) *p++ = d[k];
    if (last > exponent) *p++ = '.';
    for (int k = exponent + 1; k <= last; ++k) *p++ = d[k];
    return p;
  }
  *p++ = d[0];
  if (last > 0) *p++ = '.';
  for (int k = 1; k <= last; ++k) *p++ = d[k];
  *p++ = 'e';
  *p++ = exponent < 0 ? '-' : '+';
  const int e = std::abs(exponent);
  if (e < 10) *p++ = '0';
  return PutInteger(p, e);
}

void AppendNumber(std::string& out, double v) {
  char buf[kPutRoom];
  out.append(buf, PutNumber(buf, v));
}

char* PutInteger(char* p, int64_t v) { return std::to_chars(p, p + 24, v).ptr; }

void AppendInteger(std::string& out, int64_t v) {
  char buf[24];
  out.append(buf, PutInteger(buf, v));
}

char* PutCp437(char* p, const uint8_t* field, int width, bool json) {
  while (width > 0 && field[width - 1] == ' ') --width;
  for (int i = 0; i < width; ++i) {
    const uint8_t b = field[i];
    if (b >= 0x20 && b < 0x7F) {
      if (json && (b == '"' || b == '\\')) *p++ = '\\';
      *p++ = static_cast<char>(b);
      continue;
    }
    std::string utf8;
    AppendUtf8(utf8, Cp437ToUnicode(b));
    for (const char ch : utf8) *p++ = ch;
  }
  return p;
}

void AppendCsvField(std::string& out, std::string_view f) {
  bool quote = !f.empty() && (f.front() == ' ' || f.back() == ' ' || f.front() == '\t' || f.back() == '\t');
  for (const char ch : f) quote = quote || ch == ',' || ch == '"' || ch == '\r' || ch == '\n';
  if (!quote) {
    out += f;
    return;
  }
  out += '"';
  for (const char ch : f) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
}

size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

void AppendJsonString(std::string& out, std::string_view s) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b >= 0x20 && b < 0x80 && b != '"' && b != '\\') {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    switch (b) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (b < 0x20) {
          out += "\\u00";
          out += kHex[b >> 4];
          out += kHex[b & 15];
        } else if (const size_t n = Utf8SequenceLength(s, i); n > 0) {
          out.append(s.substr(i, n));
          i += n;
          continue;
        } else {
          out += "\xEF\xBF\xBD";
        }
    }
    ++i;
  }
  out += '"';
}

std::string EngineeringText(double v, const char* unit) {
  static const char* const kPrefixes[] = {"p", "n", "\u00B5", "m", "", "k", "M", "G"};
  if (v == 0 || !std::isfinite(v)) return std::string(v == 0 ? "0.00 " : "? ") + unit;
  int group = static_cast<int>(std::floor(std::log10(std::fabs(v)) / 3));
  group = group < -4 ? -4 : group > 3 ? 3 : group;
  for (;;) {
    const double m = v / std::pow(10.0, 3 * group);
    const double a = std::fabs(m);
    const int decimals = a < 9.995 ? 2 : a < 99.95 ? 1 : 0;
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::fixed, decimals);
    const std::string digits(buf, r.ptr);
    // 999.7 mA rounds to 1000: it is 1.00 A.
    if (a >= 999.5 && group < 3) {
      ++group;
      continue;
    }
    return digits + " " + kPrefixes[group + 4] + unit;
  }
}

}  // namespace vlt
