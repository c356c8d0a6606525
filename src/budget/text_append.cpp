#include "budget/text_append.h"

#include "platform/cp437.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vlt {

namespace {

// Powers of ten a double holds exactly (up to 1e22), and their use on both sides.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Powers of ten from 1e-12 to 1e12, for comparisons only (the negative ones are not exact;
// a value they misplace fails the range check below).
constexpr double kTens[] = {1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,
                            1e1,   1e2,   1e3,   1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13};

// The ten significant digits of |v| as an integer (1e9 to 1e10 - 1) with the decimal
// exponent of the first one; false when the quick scaling cannot be trusted to round as
// the exact value does (far out of range, or within a hair of a half).
bool TenDigits(double v, uint64_t& digits, int& exponent) {
  const double a = std::fabs(v);
  if (!(a >= 1e-12 && a < 1e12)) return false;
  // The exponent from the binary one (log10 2 is 78913 / 2^18), put right by one look at
  // the powers of ten.
  uint64_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const int binary = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  exponent = (binary * 78913) >> 18;
  if (a >= kTens[exponent + 13]) ++exponent;
  const int shift = 9 - exponent;
  const double scaled = shift >= 0 ? a * kPow10[shift] : a / kPow10[-shift];
  if (scaled < 1e9 - 0.5 || scaled >= 1e10 - 0.5) return false;
  const auto whole = static_cast<uint64_t>(scaled);
  const double frac = scaled - static_cast<double>(whole);
  if (std::fabs(frac - 0.5) < 1e-4) return false;
  digits = whole + (frac > 0.5 ? 1 : 0);
  if (digits == 10000000000) {
    digits = 1000000000;
    ++exponent;
  }
  return true;
}

// The digits of n (below 1e10), count of them given, written at p.
void PutDigits(char* p, uint64_t n, int count) {
  static const char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* end = p + count;
  while (count >= 2) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * (n % 100), 2);
    n /= 100;
    count -= 2;
  }
  if (count == 1) end[-1] = static_cast<char>('0' + n);
}

}  // namespace

// As "%.10g" writes it: fixed for exponents -4 to 9, else d.ddde-XX; no trailing zeros.
char* PutNumber(char* p, double v) {
  uint64_t digits = 0;
  int exponent = 0;
  if (v == 0) {
    *p++ = '0';
    return p;
  }
  if (!TenDigits(v, digits, exponent)) return std::to_chars(p, p + 32, v, std::chars_format::general, 10).ptr;
  // Without trailing zeros (at most nine), in few steps.
  int count = 10;
  if (digits % 100000 == 0) {
    digits /= 100000;
    count -= 5;
  }
  for (int k = 0; k < 2 && digits % 100 == 0; ++k) {
    digits /= 100;
    count -= 2;
  }
  if (digits % 10 == 0) {
    digits /= 10;
    count -= 1;
  }
  if (v < 0) *p++ = '-';
  char d[10];
  PutDigits(d, digits, count);
  if (exponent >= -4 && exponent < 10) {
    if (exponent < 0) {
      std::memcpy(p, "0.0000", static_cast<size_t>(1 - exponent));
      p += 1 - exponent;
      std::memcpy(p, d, static_cast<size_t>(count));
      return p + count;
    }
    if (count <= exponent + 1) {
      std::memcpy(p, d, static_cast<size_t>(count));
      std::memset(p + count, '0', static_cast<size_t>(exponent + 1 - count));
      return p + exponent + 1;
    }
    std::memcpy(p, d, static_cast<size_t>(exponent + 1));
    p += exponent + 1;
    *p++ = '.';
    std::memcpy(p, d + exponent + 1, static_cast<size_t>(count - exponent - 1));
    return p + count - exponent - 1;
  }
  *p++ = d[0];
  if (count > 1) {
    *p++ = '.';
    std::memcpy(p, d + 1, static_cast<size_t>(count - 1));
    p += count - 1;
  }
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
  // Most part numbers are plain ASCII: copied as they are.
  bool plain = true;
  for (int i = 0; i < width; ++i) {
    const uint8_t b = field[i];
    plain = plain && b >= 0x20 && b < 0x7F && b != '"' && b != '\\';
  }
  if (plain) {
    std::memcpy(p, field, static_cast<size_t>(width));
    return p + width;
  }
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

bool NeedsCsvQuotes(std::string_view f) {
  bool quote = !f.empty() && (f.front() == ' ' || f.back() == ' ' || f.front() == '\t' || f.back() == '\t');
  for (const char ch : f) quote = quote || ch == ',' || ch == '"' || ch == '\r' || ch == '\n';
  return quote;
}

void AppendCsvField(std::string& out, std::string_view f) {
  if (!NeedsCsvQuotes(f)) {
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
    // A run of plain ASCII goes in at once.
    size_t plain = i;
    while (plain < s.size() && static_cast<unsigned char>(s[plain]) >= 0x20 &&
           static_cast<unsigned char>(s[plain]) < 0x80 && s[plain] != '"' && s[plain] != '\\')
      ++plain;
    if (plain > i) {
      out.append(s, i, plain - i);
      i = plain;
      continue;
    }
    const auto b = static_cast<unsigned char>(s[i]);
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

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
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
    char buf[320];  // the digits of the largest double over 1e9 and the decimals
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
