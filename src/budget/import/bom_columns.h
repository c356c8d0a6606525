// The columns of a BOM, found by their header names without regard to case, as
// KiCad 5 and 7/8, Altium and Eagle/Fusion name them.
#pragma once
#include <string>

#include "budget/bom_csv.h"

namespace vlt {

struct BomColumns {
  int refs = -1, value = -1, qty = -1, dnp = -1, field = -1;
};

// Finds the columns: the part numbers in the column --field names, else in the
// manufacturer part number column, else in the value. False with a reason when the
// header has neither a reference nor a quantity column, or lacks the --field column.
bool FindBomColumns(const CsvRow& header, const std::string& field, BomColumns& col, std::string& reason);

// Whether a header cell names a column the part numbers are read from: Value, Comment, a
// manufacturer part number column, or the --field column.
bool NamesPartColumn(const std::string& cell, const std::string& field);

}  // namespace vlt
