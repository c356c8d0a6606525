/*
 * Looks a BOM row up by trying the rules in turn, from the map to the maker's prefix. Exact asks
 * for one key, while Collect walks the whole list with a test and gathers what it accepts. Both
 * hand back a PartMatch whose rule stays "" when nothing was found, and MatchPart reads that to
 * decide whether to go on.
 */
#include "budget/import/part_matching.h"

#include <cctype>

#include "budget/bom_csv.h"
#include "calc/records/data_base_lookup.h"

namespace vlt {

namespace {

bool BeginsWith(const std::string& s, const std::string& head) {
  // An empty head must not match: AfterMakerPrefix gives "" for a part of another shape, which
  // would otherwise begin every key.
  return !head.empty() && s.compare(0, head.size(), head) == 0;
}

// Either text begins with the other.
bool EitherBegins(const std::string& a, const std::string& b) { return BeginsWith(a, b) || BeginsWith(b, a); }

bool IsLogicNumber(const std::string& key) {
  return BeginsWith(key, "74") || BeginsWith(key, "40") || BeginsWith(key, "45");
}

// The number after a maker's prefix of one to three letters ("74LVC2G17" of
// "SN74LVC2G17"), or "" when the part number does not have that shape.
std::string AfterMakerPrefix(const std::string& part) {
  size_t letters = 0;
  while (letters < part.size() && std::isalpha(static_cast<unsigned char>(part[letters]))) ++letters;
  // "HD74HCT245" has two letters and gives "74HCT245"; "74HC00" has none and gives "". The size
  // test comes before the look at the next character.
  if (letters < 1 || letters > 3 || letters == part.size() || !std::isdigit(static_cast<unsigned char>(part[letters])))
    return "";
  return part.substr(letters);
}

std::string RecordPart(const RecordNode& n) { return TrimCell(PartNumber(n)); }

// The records the test accepts, one per part number (the first record of equal ones).
template <typename Test>
PartMatch Collect(const RecordList& dataBase, const char* rule, Test accepts) {
  PartMatch m;
  std::vector<const RecordNode*> found;
  for (const RecordNode* n = dataBase.head; n != nullptr; n = n->next) {
    const std::string part = RecordPart(*n);
    if (!part.empty() && accepts(part)) {
      bool seen = false;
      // Equal part numbers count once, so duplicate records do not make a row ambiguous.
      for (const std::string& c : m.candidates) seen = seen || c == part;
      if (!seen) {
        m.candidates.push_back(part);
        found.push_back(n);
      }
    }
    if (n == dataBase.tail) break;
  }
  if (!found.empty()) m.rule = rule;
  // One find becomes the record; with several, record stays null and the candidates are kept for
  // the report.
  if (found.size() == 1) {
    m.record = found[0];
    m.candidates.clear();
  }
  return m;
}

PartMatch Exact(const RecordList& dataBase, const std::string& key, const char* rule) {
  PartMatch m;
  if (key.empty()) return m;
  m.record = FindPartNumber(dataBase, key);
  if (m.record != nullptr) m.rule = rule;
  return m;
}

}  // namespace

std::string MapKey(const std::string& text) {
  std::string key = TrimCell(text);
  for (char& ch : key)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return key;
}

// Trimmed again after the cut, which can leave a blank at the end: "ABCDEFGHIJKLMN OP" is cut
// after its blank and becomes "ABCDEFGHIJKLMN".
std::string MatchKey(const std::string& text) { return TrimCell(MapKey(text).substr(0, kPartNumberWidth)); }

PartMatch MatchPart(const RecordList& dataBase, const PartMap& map, const std::string& part,
                    const std::string& value, bool passive) {
  if (IsBlank(dataBase)) return {};
  for (const std::string* text : {&part, &value}) {
    const auto entry = map.find(MapKey(*text));
    if (text->empty() || entry == map.end()) continue;
    PartMatch m = Exact(dataBase, MatchKey(entry->second), "map");
    // Set again because Exact leaves the rule empty on a miss; an entry decides even when its part
    // is not held.
    m.rule = "map";
    m.mapKey = entry->first;
    return m;
  }
  const std::string key = MatchKey(part);
  PartMatch m = Exact(dataBase, key, "exact");
  if (m.record != nullptr || passive || key.empty()) return m;
  m = Collect(dataBase, "begins_with", [&](const std::string& p) { return EitherBegins(p, key); });
  // Several finds also set the rule, so an ambiguous row stops here and does not reach the prefix
  // rule.
  if (*m.rule != '\0' || !IsLogicNumber(key)) return m;
  return Collect(dataBase, "maker_prefix", [&](const std::string& p) { return EitherBegins(AfterMakerPrefix(p), key); });
}

}  // namespace vlt
