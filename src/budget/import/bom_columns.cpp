/*
 * Matches header cells against lists of known names, after trimming and lower-casing both, and
 * turns the matches into column indexes, with -1 for a column not found. FindBomColumns and
 * NamesPartColumn use the same lists for values and part numbers, so a name added there reaches
 * both.
 */
#include "budget/import/bom_columns.h"

#include <cctype>
#include <vector>

namespace vlt {

namespace {

std::string Folded(const std::string& s) {
  std::string t = TrimCell(s);
  for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return t;
}

// The index of the first column with one of the names (the first name first), or -1.
int FindColumn(const CsvRow& header, const std::vector<std::string>& names) {
  // Names are the outer loop, so their order decides before the column order: in a header of
  // Comment, Value the value column is 1, not 0.
  for (const std::string& name : names)
    for (size_t i = 0; i < header.size(); ++i)
      if (Folded(header[i]) == Folded(name)) return static_cast<int>(i);
  return -1;
}

const std::vector<std::string> kValueNames = {"Value", "Comment"};
const std::vector<std::string> kPartNumberNames = {"MPN", "Manufacturer Part Number", "Manufacturer_Part_Number",
                                                   "MFR Part Number"};

}  // namespace

bool NamesPartColumn(const std::string& cell, const std::string& field) {
  const CsvRow one = {cell};
  // Without the check for an empty field, a blank cell would match an unset --field.
  return FindColumn(one, kValueNames) == 0 || FindColumn(one, kPartNumberNames) == 0 ||
         (!field.empty() && FindColumn(one, {field}) == 0);
}

bool FindBomColumns(const CsvRow& header, const std::string& field, BomColumns& col, std::string& reason) {
  col.refs = FindColumn(header, {"Reference", "References", "Refs", "Ref", "Designator", "Parts"});
  col.qty = FindColumn(header, {"Qty", "Quantity", "Qnty"});
  col.value = FindColumn(header, kValueNames);
  col.dnp = FindColumn(header, {"DNP", "DNF", "Do Not Place", "Do Not Populate"});
  col.field = field.empty() ? FindColumn(header, kPartNumberNames) : FindColumn(header, {field});
  if (col.refs < 0 && col.qty < 0)
    reason = "no reference column (Reference, Ref, Refs, Designator or Parts) and no quantity column (Qty or "
             "Quantity) in the header";
  else if (!field.empty() && col.field < 0)
    reason = "no " + field + " column in the header";
  else if (col.field < 0 && col.value < 0)
    reason = "no part number column (MPN or Manufacturer Part Number) and no Value or Comment column in the header";
  // Success is read from the reason, which must therefore be empty on entry.
  return reason.empty();
}

}  // namespace vlt
