// The --map file of an import: one entry a row, a BOM value or MPN and the
// DataBase part number it stands for. A first row that names the columns
// ("Value,Part", "MPN,DataBase part number") is a header and no entry. Two
// entries of one key that send it to different part numbers are refused, as
// the import never guesses; an entry whose part number the DataBase does not
// hold is kept (the rows it names stay unmatched) and reported with its row.
#pragma once
#include <map>
#include <string>

#include "budget/import/part_matching.h"

namespace vlt {

struct PartMapFile {
  std::string path;
  PartMap map;
  std::map<std::string, int> rows;  // each key's row in the file (1 is the first)
};

// Reads the map; field is the --field column. False with a reason naming the file and row.
bool ReadPartMap(const std::string& path, const std::string& field, const RecordList& dataBase, PartMapFile& out,
                 std::string& reason);
// "vlt-budget: PATH: row N: KEY is mapped to PART, which the DataBase does not hold", one
// line per such entry, in the file's order.
std::string UnheldMapEntries(const PartMapFile& m, const RecordList& dataBase);

}  // namespace vlt
