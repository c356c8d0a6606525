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

// The numbers first..last of one prefix that an entry names: "C103-C105" (or
// "C103-105") as a range, "C7" as one number.
struct Span {
  std::string prefix;  // in capitals
  long long first = 0, last = 0;
};

// The span of an entry; false for one that names no numbered part ("U?", "J-1").
bool EntrySpan(const std::string& entry, Span& s) {
  const size_t dash = entry.find('-');
  std::string lastPrefix;
  bool numbered = false;
  if (dash == std::string::npos || dash == 0 || dash + 1 == entry.size()) {
    numbered = SplitReference(entry, s.prefix, s.first);
    s.last = s.first;
  } else {
    numbered = SplitReference(entry.substr(0, dash), s.prefix, s.first) &&
               SplitReference(entry.substr(dash + 1), lastPrefix, s.last) &&
               (lastPrefix.empty() || lastPrefix == s.prefix);
  }
  for (char& ch : s.prefix) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return numbered;
}

// The parts one entry names: a range counts its numbers, anything else one.
long long CountEntry(const std::string& entry) {
  Span s;
  if (entry.find('-') == std::string::npos || !EntrySpan(entry, s)) return 1;
  return s.last >= s.first ? s.last - s.first + 1 : 1;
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

std::string ReferenceProblem(const std::string& refs) {
  std::vector<std::pair<Span, std::string>> spans;
  std::string problem;
  ForEachEntry(refs, [&](const std::string& e) {
    Span s;
    if (!problem.empty() || !EntrySpan(e, s)) return;
    if (s.last < s.first) problem = "the range " + e + " runs backwards";
    spans.emplace_back(s, e);
  });
  if (!problem.empty()) return problem;
  std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) {
    return a.first.prefix != b.first.prefix ? a.first.prefix < b.first.prefix : a.first.first < b.first.first;
  });
  for (size_t i = 1; i < spans.size(); ++i) {
    const Span &before = spans[i - 1].first, &s = spans[i].first;
    if (s.prefix != before.prefix || s.first > before.last) continue;
    const std::string& a = spans[i - 1].second;
    const std::string& b = spans[i].second;
    return a == b ? a + " is named twice" : a + " and " + b + " name the same part";
  }
  return "";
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
