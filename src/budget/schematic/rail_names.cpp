/*
 * Reads a rail's voltage and file stem out of a net name by scanning its characters. Apart from
 * the name cutter itself, the public functions first drop the sheet path and upper-case the rest,
 * so "/power/+3v3" and "+3V3" give the same answer. They share no state and can be called in any
 * order.
 */
#include "budget/schematic/rail_names.h"

#include <cctype>
#include <cstdlib>

namespace vlt {

namespace {

std::string Upper(std::string s) {
  // The cast matters: toupper is undefined for a negative char, which a UTF-8 byte can be.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

bool Digit(char ch) { return ch >= '0' && ch <= '9'; }

bool BeginsOrEnds(const std::string& s, const std::string& part) {
  return s.size() >= part.size() && (s.compare(0, part.size(), part) == 0 || s.compare(s.size() - part.size(), part.size(), part) == 0);
}

}  // namespace

std::string RailBaseName(const std::string& net) {
  const size_t slash = net.rfind('/');
  // A name ending in a slash is kept whole, so only an empty net gives an empty result.
  return slash == std::string::npos || slash + 1 == net.size() ? net : net.substr(slash + 1);
}

bool IsGroundNet(const std::string& net) {
  const std::string n = Upper(RailBaseName(net));
  for (const char* g : {"GND", "VSS", "VSSA", "0V"})
    if (BeginsOrEnds(n, g)) return true;
  return false;
}

// Only the first run of digits counts: "VCC_1V8" gives "1", then V, then "8", joined as 1.8.
std::optional<double> RailVoltsFromName(const std::string& net) {
  const std::string n = Upper(RailBaseName(net));
  size_t d = 0;
  while (d < n.size() && !Digit(n[d])) ++d;
  if (d == n.size()) return std::nullopt;
  // N negates only as the whole prefix: "N12V" is -12, but "VIN5V" stays 5.
  const std::string prefix = n.substr(0, d);
  // A prefix is a sign, P or N, or a name ending in _ or a letter (VCC_, VDD_).
  const bool negative = (!prefix.empty() && prefix.back() == '-') || prefix == "N";
  size_t e = d;
  while (e < n.size() && Digit(n[e])) ++e;
  std::string number = n.substr(d, e - d);
  if (e < n.size() && (n[e] == '.' || n[e] == ',') && e + 1 < n.size() && Digit(n[e + 1])) {
    size_t f = e + 1;
    while (f < n.size() && Digit(n[f])) ++f;
    number += "." + n.substr(e + 1, f - e - 1);
    e = f;
    if (e >= n.size() || n[e] != 'V') return std::nullopt;
    ++e;
  } else {
    if (e >= n.size() || n[e] != 'V') return std::nullopt;
    size_t f = ++e;
    while (f < n.size() && Digit(n[f])) ++f;
    if (f > e) number += "." + n.substr(e, f - e);
    e = f;
  }
  // What may follow: nothing, or a tag that is no digit (+12VA, +5V_USB).
  if (e < n.size() && Digit(n[e])) return std::nullopt;
  const double v = std::strtod(number.c_str(), nullptr);
  // Zero also covers spellings such as "0V0", so a returned voltage is never 0.
  if (v == 0) return std::nullopt;
  return negative ? -v : v;
}

std::string RailFileStem(const std::string& net) {
  const std::string n = Upper(RailBaseName(net));
  std::string stem;
  for (size_t i = 0; i < n.size(); ++i) {
    const char ch = n[i];
    if (ch == '+') stem += 'P';
    else if (ch == '-') stem += 'N';
    else if (ch == '.' && i > 0 && Digit(n[i - 1]) && i + 1 < n.size() && Digit(n[i + 1])) {
      stem += 'V';
      // "3.3V" becomes 3V3: the V after the decimals is then said already.
      size_t j = i + 1;
      while (j < n.size() && Digit(n[j])) stem += n[j++];
      if (j < n.size() && n[j] == 'V') ++j;
      // One short of j, since the loop's own ++i then lands on the first character not yet used.
      i = j - 1;
    } else if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') stem += ch;
    else stem += '_';
  }
  if (stem.empty()) stem = "RAIL";
  // Names that differ only after the eighth character of the stem come out equal here.
  return stem.substr(0, 8);
}

}  // namespace vlt
