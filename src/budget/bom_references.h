// The references of one BOM row, as EDA tools group them: a list separated by
// commas (or blanks or semicolons), where an entry may be a range of the same
// prefix, "C103-C105" (or "C103-105"), counting every number in it. A range
// that runs backwards or a part named twice is a fault of the BOM, not a count.
#pragma once
#include <string>
#include <vector>

namespace vlt {

// How many parts the references name (0 for an empty text). A range of more numbers
// than a long long counts, or a number of more digits than it holds, gives a count far
// above any quantity, so the caller refuses it rather than counting one part.
long long CountReferences(const std::string& refs);
// What is wrong with the references: a range that runs backwards ("U5-U1") or a part
// named twice, alone or inside a range ("U1,U1", "R1-R4,R3"; prefixes in any case);
// "" when nothing is. Entries that do not end in a number ("U?") are not compared.
std::string ReferenceProblem(const std::string& refs);
// The designator prefix of every entry, in capitals: the letters before its first digit
// ("C" for "C103-C105", "FID" for "fid2", "LOGO" for "LOGO").
std::vector<std::string> ReferencePrefixes(const std::string& refs);

}  // namespace vlt
