#include "budget/text_append.h"

#include "platform/cp437.h"
#include "platform/number_format.h"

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

namespace {

// The UTF-8 of each code page 437 byte: its length in the first byte, then the bytes.
struct Cp437Utf8 {
  char bytes[256][4];
  Cp437Utf8() {
    for (int b = 0; b < 256; ++b) {
      std::string utf8;
      AppendUtf8(utf8, Cp437ToUnicode(static_cast<uint8_t>(b)));
      bytes[b][0] = static_cast<char>(utf8.size());
      std::memcpy(bytes[b] + 1, utf8.data(), utf8.size());
    }
  }
};

char* PutCp437Byte(char* p, uint8_t b) {
  static const Cp437Utf8 table;
  const char* u = table.bytes[b];
  std::memcpy(p, u + 1, 3);
  return p + u[0];
}

// Whether the field's bytes are printable ASCII, for json also without quote and backslash.
bool PlainAscii(const uint8_t* field, int width, bool json) {
  bool plain = true;
  for (int i = 0; i < width; ++i) {
    const uint8_t b = field[i];
    plain = plain && b >= 0x20 && b < 0x7F && (!json || (b != '"' && b != '\\'));
  }
  return plain;
}

}  // namespace

char* PutCp437(char* p, const uint8_t* field, int width, bool json) {
  while (width > 0 && field[width - 1] == ' ') --width;
  // Most part numbers are plain ASCII: copied as they are.
  if (PlainAscii(field, width, true)) {
    std::memcpy(p, field, static_cast<size_t>(width));
    return p + width;
  }
  for (int i = 0; i < width; ++i) {
    const uint8_t b = field[i];
    if (json && (b == '"' || b == '\\')) *p++ = '\\';
    p = PutCp437Byte(p, b);
  }
  return p;
}

char* PutCp437Field(char* p, const uint8_t* field, int width) {
  if (PlainAscii(field, width, false)) {
    std::memcpy(p, field, static_cast<size_t>(width));
    return p + width;
  }
  for (int i = 0; i < width; ++i) p = PutCp437Byte(p, field[i]);
  return p;
}

char* PutFixed2(char* p, double v) {
  // Rounding |v| * 100 half away from zero gives FormatFixed's digits unless the product
  // lies near a half, where FormatFixed's first rounding to twelve digits could decide
  // otherwise; that case, and large or odd values, go to FormatFixed itself.
  const double x = std::fabs(v) * 100;
  const double whole = std::floor(x);
  if (!(x < 1e9) || std::fabs(x - whole - 0.5) < 1e-2) {
    const std::string text = FormatFixed(v, 0, 2);
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
  }
  const int64_t cents = static_cast<int64_t>(whole) + (x - whole > 0.5 ? 1 : 0);
  if (v < 0) *p++ = '-';
  p = PutInteger(p, cents / 100);
  *p++ = '.';
  *p++ = static_cast<char>('0' + cents % 100 / 10);
  *p++ = static_cast<char>('0' + cents % 10);
  return p;
}

char* PutIntegerRight(char* p, int64_t v, int width) {
  char buf[24];
  const char* end = PutInteger(buf, v);
  const int n = static_cast<int>(end - buf);
  if (n < width) {
    std::memset(p, ' ', static_cast<size_t>(width - n));
    p += width - n;
  }
  std::memcpy(p, buf, static_cast<size_t>(n));
  return p + n;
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

namespace {

// What 10^(3 * group) is for the groups from pico (-4) to giga (3), exactly as pow gives it.
constexpr double kGroupScale[] = {1e-12, 1e-9, 1e-6, 1e-3, 1, 1e3, 1e6, 1e9};
const char* const kPrefixes[] = {"p", "n", "\u00B5", "m", "", "k", "M", "G"};

// The engineering text of v at p, in at most room bytes (kPutRoom or more); chars gets its
// length in characters. Past the largest prefix the digits grow; where they would not fit
// in room, the number is written with its exponent.
char* PutEngineeringText(char* p, size_t room, double v, const char* unit, int& chars) {
  const size_t unitBytes = std::strlen(unit);
  if (v == 0 || !std::isfinite(v)) {
    const char* digits = v == 0 ? "0.00 " : "? ";
    const size_t n = std::strlen(digits);
    std::memcpy(p, digits, n);
    std::memcpy(p + n, unit, unitBytes);
    chars = static_cast<int>(n + unitBytes);
    return p + n + unitBytes;
  }
  // The group of the magnitude: the largest whose scale it reaches, pico below pico and
  // giga above. A value just below a scale that rounds up to 1000 moves on to the next
  // group below, so the choice matches the one of log10 at every edge.
  const double a = std::fabs(v);
  int group = -4;
  while (group < 3 && a >= kGroupScale[group + 5]) ++group;
  for (;;) {
    const double m = v / kGroupScale[group + 4];
    const double am = std::fabs(m);
    // 999.7 mA rounds to 1000: it is 1.00 A.
    if (am >= 999.5 && group < 3) {
      ++group;
      continue;
    }
    const int decimals = am < 9.995 ? 2 : am < 99.95 ? 1 : 0;
    char* start = p;
    const char* prefix = kPrefixes[group + 4];
    const size_t prefixBytes = std::strlen(prefix);
    char* const last = p + room - 1 - prefixBytes - unitBytes;
    auto r = std::to_chars(p, last, m, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) r = std::to_chars(p, last, m, std::chars_format::scientific, 2);
    p = r.ptr;
    *p++ = ' ';
    std::memcpy(p, prefix, prefixBytes);
    p += prefixBytes;
    std::memcpy(p, unit, unitBytes);
    p += unitBytes;
    chars = static_cast<int>(CodePoints(std::string_view(start, static_cast<size_t>(p - start))));
    return p;
  }
}

}  // namespace

std::string EngineeringText(double v, const char* unit) {
  char buf[400];  // the digits of the largest double over 1e9, its decimals and the unit
  int chars = 0;
  return std::string(buf, PutEngineeringText(buf, sizeof buf, v, unit, chars));
}

char* PutEngineering(char* p, double v, const char* unit, int width) {
  char buf[kPutRoom];
  int chars = 0;
  const char* end = PutEngineeringText(buf, sizeof buf, v, unit, chars);
  const int pad = chars >= width ? 1 : width - chars;
  std::memset(p, ' ', static_cast<size_t>(pad));
  p += pad;
  std::memcpy(p, buf, static_cast<size_t>(end - buf));
  return p + (end - buf);
}

}  // namespace vlt
