// The references of one BOM row, as KiCad groups them: a list separated by
// commas (or blanks or semicolons), where an entry may be a range of the same
// prefix, "C103-C105" (or "C103-105"), counting every number in it.
#pragma once
#include <string>

namespace vlt {

// How many parts the references name (0 for an empty text).
long CountReferences(const std::string& refs);

}  // namespace vlt
