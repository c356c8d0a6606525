// Finding a BOM row's part in the DataBase as the BOM spells it, never by a
// guess. In order, the first rule that finds anything decides:
//   map           the --map entry of the row's part number or value, matched exactly
//                 (a part number the DataBase does not hold leaves the row unmatched);
//   exact         the part number as data entry matches it (capitals, trimmed, its
//                 first 15 characters; the first of equal records);
//   begins_with   the one record that begins with it, or that it begins with;
//   maker_prefix  for a logic part (74..., 40..., 45...), the one record that is one to
//                 three letters of a maker's prefix before a number it begins with, or
//                 that begins with it ("74HCT245" finds "HD74HCT245").
// Two or more records at the deciding rule make the row ambiguous. A passive row is
// looked up through the map and exactly only.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "calc/records/records.h"

namespace vlt {

// BOM value or part number (capitals, trimmed) to the DataBase part number it stands for.
using PartMap = std::map<std::string, std::string>;

struct PartMatch {
  const RecordNode* record = nullptr;   // the DataBase record, when exactly one was found
  const char* rule = "";                // the rule that decided: the one that found it, or "map"
  std::vector<std::string> candidates;  // the part numbers of an ambiguous row (trimmed)
  std::string mapKey;                   // the map entry that decided, found or not
};

// The key of a map entry: capitals, trimmed.
std::string MapKey(const std::string& text);
// The key a text is matched by: capitals, trimmed, its first 15 characters.
std::string MatchKey(const std::string& text);
// Looks the row up: part is its part number (code page 437), value its value.
PartMatch MatchPart(const RecordList& dataBase, const PartMap& map, const std::string& part,
                    const std::string& value, bool passive);

}  // namespace vlt
