/*
 * Builds the set of skipped designator prefixes and tests a row's references against it; names are
 * compared as they stand, so a parsed list is turned into capitals like the default one.
 */
#include "budget/import/passive_parts.h"

#include <cctype>

#include "budget/bom_references.h"

namespace vlt {

SkipRefs DefaultSkipRefs() {
  return {"R", "RN", "C", "L", "FB", "J", "P", "CN", "X", "Y", "TP", "H", "MH", "SW", "JP", "F", "BT", "FID", "NT", "LOGO"};
}

SkipRefs ParseSkipRefs(const std::string& list) {
  SkipRefs skip;
  std::string name;
  // Runs one step past the end, where a supplied comma closes the last name: "r,,fb" gives R and
  // FB.
  for (size_t i = 0; i <= list.size(); ++i) {
    const char ch = i < list.size() ? list[i] : ',';
    if (ch == ',') {
      if (!name.empty()) skip.insert(name);
      name.clear();
    } else if (!std::isspace(static_cast<unsigned char>(ch))) {
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
  }
  return skip;
}

bool RowIsPassive(const std::string& refs, const SkipRefs& skip) {
  const auto prefixes = ReferencePrefixes(refs);
  if (prefixes.empty()) return false;
  // One prefix outside the set is enough to keep the row.
  for (const std::string& p : prefixes)
    if (skip.count(p) == 0) return false;
  return true;
}

}  // namespace vlt
