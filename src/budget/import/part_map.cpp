#include "budget/import/part_map.h"

#include <algorithm>
#include <vector>

#include "budget/bom_csv.h"
#include "budget/escape_unprintable.h"
#include "budget/import/bom_columns.h"
#include "calc/records/data_base_lookup.h"
#include "platform/cp437.h"

namespace vlt {

namespace {

bool NamedIn(const std::string& cell, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (MapKey(cell) == MapKey(name)) return true;
  return false;
}

// Whether the DataBase holds the part number an entry sends its key to.
bool MapTargetHeld(const RecordList& dataBase, const std::string& target) {
  const std::string key = MatchKey(target);
  return !IsBlank(dataBase) && !key.empty() && FindPartNumber(dataBase, key) != nullptr;
}

// A first row that names the columns: a BOM side (a BOM column the part numbers come from)
// or a DataBase side, and no part number the DataBase holds on the right.
bool IsHeader(const CsvRow& row, const std::string& field, const RecordList& dataBase) {
  const bool bomSide =
      NamesPartColumn(row[0], field) || NamedIn(row[0], {"BOM", "BOM value", "BOM value or MPN", "From"});
  const bool dataBaseSide =
      NamedIn(row[1], {"Part", "Part number", "Part_number", "DataBase", "DataBase part number", "Chip", "To"});
  return (bomSide || dataBaseSide) && !MapTargetHeld(dataBase, row[1]);
}

// A key or part number of the map as a message shows it.
std::string Shown(const std::string& cp437) { return EscapeUnprintable(Cp437ToUtf8(TrimCell(cp437))); }

}  // namespace

bool ReadPartMap(const std::string& path, const std::string& field, const RecordList& dataBase, PartMapFile& out,
                 std::string& reason) {
  std::vector<CsvRow> rows;
  if (!ReadBomCsvFile(path, rows, reason)) return false;
  if (rows[0].size() < 2) {
    reason = path + ": a map needs two columns, BOM value or MPN and DataBase part number";
    return false;
  }
  out.path = path;
  for (size_t i = IsHeader(rows[0], field, dataBase) ? 1 : 0; i < rows.size(); ++i) {
    std::string from, to;
    if (!Utf8ToCp437(rows[i][0], from) || !Utf8ToCp437(rows[i][1], to)) continue;
    const std::string key = MapKey(from);
    if (key.empty()) continue;
    const int row = static_cast<int>(i + 1);
    const auto [entry, added] = out.map.emplace(key, to);
    if (!added && MatchKey(entry->second) != MatchKey(to)) {
      reason = path + ": row " + std::to_string(row) + ": " + Shown(key) + " is mapped to " + Shown(to) +
               ", and row " + std::to_string(out.rows[key]) + " maps it to " + Shown(entry->second);
      return false;
    }
    if (added) out.rows[key] = row;
  }
  return true;
}

std::string UnheldMapEntries(const PartMapFile& m, const RecordList& dataBase) {
  std::vector<std::pair<int, std::string>> unheld;
  for (const auto& [key, target] : m.map)
    if (!MapTargetHeld(dataBase, target)) unheld.emplace_back(m.rows.at(key), key);
  std::sort(unheld.begin(), unheld.end());
  std::string lines;
  for (const auto& [row, key] : unheld)
    lines += "vlt-budget: " + m.path + ": row " + std::to_string(row) + ": " + Shown(key) + " is mapped to " +
             Shown(m.map.at(key)) + ", which the DataBase does not hold\n";
  return lines;
}

}  // namespace vlt
