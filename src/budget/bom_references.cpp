#include "budget/bom_references.h"

#include <cctype>
#include <cstdlib>

namespace vlt {

namespace {

// Splits "C103" into prefix "C" and number 103; false when it does not end in digits.
bool SplitReference(const std::string& ref, std::string& prefix, long& number) {
  size_t digits = ref.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(ref[digits - 1]))) --digits;
  if (digits == ref.size() || ref.size() - digits > 9) return false;
  prefix = ref.substr(0, digits);
  number = std::strtol(ref.c_str() + digits, nullptr, 10);
  return true;
}

// The parts one entry names: a range "C103-C105" (or "C103-105") counts its numbers,
// anything else one.
long CountEntry(const std::string& entry) {
  const size_t dash = entry.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == entry.size()) return 1;
  std::string firstPrefix, lastPrefix;
  long first = 0, last = 0;
  if (!SplitReference(entry.substr(0, dash), firstPrefix, first) ||
      !SplitReference(entry.substr(dash + 1), lastPrefix, last))
    return 1;
  if (!lastPrefix.empty() && lastPrefix != firstPrefix) return 1;
  return last >= first ? last - first + 1 : 1;
}

}  // namespace

long CountReferences(const std::string& refs) {
  long count = 0;
  std::string entry;
  for (size_t i = 0; i <= refs.size(); ++i) {
    const char ch = i < refs.size() ? refs[i] : ',';
    if (ch == ',' || ch == ';' || std::isspace(static_cast<unsigned char>(ch))) {
      if (!entry.empty()) count += CountEntry(entry);
      entry.clear();
    } else {
      entry += ch;
    }
  }
  return count;
}

}  // namespace vlt
