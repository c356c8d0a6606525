// Fuzz target: arbitrary bytes as a bill-of-materials CSV, read as vlt-budget's
// import reads it, then its columns found as the BOM names them and as --field
// names the header's last cell. Findings: a crash, a sanitizer report, a hang; a
// file taken whose rows differ in width from the header or hold a row or cell
// above the limits; a refusal without a reason; a column found outside the
// header, or found columns that are not the ones the import needs.
#include <cstdint>
#include <string>
#include <vector>

#include "budget/bom_csv.h"
#include "budget/import/bom_columns.h"
#include "fuzz_program.h"

using namespace vlt;
using vlt::fuzz::Finding;

namespace {

void CheckRows(const std::vector<CsvRow>& rows) {
  if (rows.empty()) Finding("a file taken without a header row");
  size_t cells = 0;
  for (const CsvRow& row : rows) {
    if (row.size() != rows[0].size()) Finding("a row of another width than the header");
    if (row.size() > kMaxBomFields) Finding("a row above the field limit");
    for (const std::string& cell : row)
      if (cell.size() > kMaxBomCell) Finding("a cell above the size limit");
    cells += row.size();
  }
  if (cells > kMaxBomCells) Finding("a file above the cell limit");
}

bool InHeader(int column, const CsvRow& header) {
  return column >= -1 && column < static_cast<int>(header.size());
}

void CheckColumns(const CsvRow& header, const std::string& field) {
  BomColumns col;
  std::string reason;
  const bool found = FindBomColumns(header, field, col, reason);
  if (found != reason.empty()) Finding("columns found with a reason, or refused without one");
  for (const int c : {col.refs, col.value, col.qty, col.dnp, col.field})
    if (!InHeader(c, header)) Finding("a column outside the header");
  if (!found) return;
  if (col.refs < 0 && col.qty < 0) Finding("columns found without references or a quantity");
  if (!field.empty() && col.field < 0) Finding("columns found without the --field column");
  if (col.field < 0 && col.value < 0) Finding("columns found without a part number or value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const char sep = DetectSeparator(text);
  if (sep != ',' && sep != ';' && sep != '\t') Finding("a separator that is none of the three");
  std::vector<CsvRow> rows;
  std::string reason;
  if (!ParseBomCsv(text, rows, reason)) {
    if (reason.empty()) Finding("a refusal without a reason");
    return 0;
  }
  CheckRows(rows);
  CheckColumns(rows[0], "");
  if (!rows[0].empty() && !TrimCell(rows[0].back()).empty()) CheckColumns(rows[0], TrimCell(rows[0].back()));
  return 0;
}
