#include "budget/bom_references.h"

#include <algorithm>
#include <cctype>

namespace vlt {

namespace {

// Above any count a row can have; numbers and counts saturate here.
constexpr long long kHuge = 1000000000000000000LL;

// Splits "C103" into prefix "C" and number 103; false when it does not end in digits.
bool SplitReference(const std::string& ref, std::string& prefix, long long& number) {
  size_t digits = ref.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(ref[digits - 1]))) --digits;
  if (digits == ref.size()) return false;
  prefix = ref.substr(0, digits);
  number = 0;
  for (size_t i = digits; i < ref.size() && number < kHuge; ++i) number = number * 10 + (ref[i] - '0');
  if (number > kHuge) number = kHuge;
  return true;
}

// The parts one entry names: a range "C103-C105" (or "C103-105") counts its numbers,
// anything else one.
long long CountEntry(const std::string& entry) {
  const size_t dash = entry.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == entry.size()) return 1;
  std::string firstPrefix, lastPrefix;
  long long first = 0, last = 0;
  if (!SplitReference(entry.substr(0, dash), firstPrefix, first) ||
      !SplitReference(entry.substr(dash + 1), lastPrefix, last))
    return 1;
  if (!lastPrefix.empty() && lastPrefix != firstPrefix) return 1;
  return last >= first ? last - first + 1 : 1;
}

bool IsSeparator(char ch) { return ch == ',' || ch == ';' || std::isspace(static_cast<unsigned char>(ch)); }

// Calls f with every entry of the list.
template <typename F>
void ForEachEntry(const std::string& refs, F f) {
  std::string entry;
  for (size_t i = 0; i <= refs.size(); ++i) {
    const char ch = i < refs.size() ? refs[i] : ',';
    if (!IsSeparator(ch)) {
      entry += ch;
      continue;
    }
    if (!entry.empty()) f(entry);
    entry.clear();
  }
}

}  // namespace

long long CountReferences(const std::string& refs) {
  long long count = 0;
  ForEachEntry(refs, [&](const std::string& e) { count = std::min(kHuge, count + CountEntry(e)); });
  return count;
}

std::vector<std::string> ReferencePrefixes(const std::string& refs) {
  std::vector<std::string> prefixes;
  ForEachEntry(refs, [&](const std::string& e) {
    std::string p;
    for (const char ch : e) {
      if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '-') break;
      p += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    prefixes.push_back(p);
  });
  return prefixes;
}

}  // namespace vlt
