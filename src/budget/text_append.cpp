#include "budget/text_append.h"

#include <charconv>
#include <cmath>

namespace vlt {

void AppendNumber(std::string& out, double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v == 0 ? 0.0 : v, std::chars_format::general, 10);
  out.append(buf, r.ptr);
}

void AppendInteger(std::string& out, int64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void AppendCsvField(std::string& out, std::string_view f) {
  const bool quote = f.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!f.empty() && (f.front() == ' ' || f.back() == ' ' || f.front() == '\t' || f.back() == '\t'));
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

namespace {

// The length of the well-formed UTF-8 sequence at s[i], 0 when there is none.
size_t Utf8Length(std::string_view s, size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

}  // namespace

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
        } else if (const size_t n = Utf8Length(s, i); n > 0) {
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
