// The file's kind is taken from its header: a DataFile gives quantity and
// ASSIGNED Vcc besides the fields both kinds hold. A file that holds no data
// gives no records.
#include "budget/record_export.h"

#include <nlohmann/json.hpp>

#include "budget/budget_figures.h"
#include "budget/budget_files.h"
#include "budget/budget_numbers.h"
#include "budget/budget_output.h"
#include "budget/csv_formula_guard.h"
#include "budget/csv_rows.h"
#include "calc/engine/host_files.h"
#include "platform/cp437.h"

namespace vlt {

namespace {

using Json = nlohmann::ordered_json;

// Writes the header row and then one row a record; without data the header stands alone. The cells
// are pushed in the header's order, so a new column has to be added in both headers and at the
// same place in the row.
std::string ExportCsv(const RecordList& list, bool holdsData) {
  const bool df = list.kind == FileKind::DataFile;
  std::string out;
  if (df) AppendCsvRow(out, {"item", "part", "manufacturer", "quantity", "max_vcc", "assigned_vcc", "typ_icc_ma", "max_icc_ma", "pins"});
  else AppendCsvRow(out, {"item", "part", "manufacturer", "max_vcc", "typ_icc_ma", "max_icc_ma", "pins"});
  for (const RecordNode* n = holdsData ? list.head : nullptr; n != nullptr; n = n->next) {
    std::vector<std::string> row = {std::to_string(ItemNumber(*n)), CsvText(Cp437ToUtf8(TrimmedPart(*n))),
                                    CsvText(Cp437ToUtf8(TrimmedManufacturer(*n)))};
    // Quantity and assigned Vcc are pushed only for a DataFile, which makes nine cells a row
    // against seven for a DataBase, as in the headers above.
    if (df) row.push_back(std::to_string(Quantity(*n)));
    row.push_back(NumberText(MaxVcc(*n, list.kind)));
    if (df) row.push_back(NumberText(AssignedVcc(*n)));
    row.push_back(NumberText(TypIcc(*n, list.kind)));
    row.push_back(NumberText(MaxIcc(*n, list.kind)));
    row.push_back(std::to_string(Pins(*n, list.kind)));
    AppendCsvRow(out, row);
    // Checked after the row is added, so the tail's record is included and its next pointer is not
    // followed.
    if (n == list.tail) break;
  }
  return out;
}

// Takes the same walk as ExportCsv but gives the text cells without CsvText. assignedVcc is read
// for a DataFile only, so a DataBase caller may pass 0.
std::string ExportJson(const std::string& name, const RecordList& list, bool holdsData, double assignedVcc) {
  const bool df = list.kind == FileKind::DataFile;
  Json j = {{"name", name}, {"kind", df ? "DataFile" : "DataBase"}};
  if (df) j["assigned_vcc"] = Significant(assignedVcc);
  Json records = Json::array();
  for (const RecordNode* n = holdsData ? list.head : nullptr; n != nullptr; n = n->next) {
    Json r = {{"item", ItemNumber(*n)}, {"part", Cp437ToUtf8(TrimmedPart(*n))},
              {"manufacturer", Cp437ToUtf8(TrimmedManufacturer(*n))}};
    if (df) r["quantity"] = Quantity(*n);
    r["max_vcc"] = Significant(MaxVcc(*n, list.kind));
    if (df) r["assigned_vcc"] = Significant(AssignedVcc(*n));
    r["typ_icc_ma"] = Significant(TypIcc(*n, list.kind));
    r["max_icc_ma"] = Significant(MaxIcc(*n, list.kind));
    r["pins"] = Pins(*n, list.kind);
    records.push_back(std::move(r));
    if (n == list.tail) break;
  }
  j["records"] = std::move(records);
  // The name is the path as given and need not be UTF-8; replacing bad bytes keeps dump from
  // throwing on it.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

// Needs at least one file in the options. The text is built while the list that was read is still
// in scope, and delivered after both branches meet.
int RunExport(BudgetContext& c) {
  const std::string& path = c.opt.files[0];
  std::string reason, text;
  bool ok = false;
  int64_t partial = 0;
  // Whatever is not a DataBase goes to ReadDataFile, whose reason is then the one reported on
  // failure.
  if (HostFileKind(path) == FileKind::DataBase) {
    RecordList list;
    ok = ReadDataBase(path, list, reason, &partial);
    if (ok) {
      const bool holdsData = ListHoldsData(list);
      text = c.opt.format == OutputFormat::Json ? ExportJson(path, list, holdsData, 0) : ExportCsv(list, holdsData);
    }
  } else {
    BudgetFile f;
    ok = ReadDataFile(path, f, reason);
    partial = f.partialBytes;
    if (ok) {
      text = c.opt.format == OutputFormat::Json ? ExportJson(path, f.list, f.holdsData, f.assignedVcc)
                                                : ExportCsv(f.list, f.holdsData);
    }
  }
  if (ok) c.err += PartialRecordWarning(path, partial);
  // Reading and delivering share ok and reason, so a failure of either ends in the one Refuse
  // below.
  if (ok) ok = DeliverOutput(c, std::move(text), reason);
  if (!ok) {
    return Refuse(c, reason);
  }
  return budget_exit::kOk;
}

}  // namespace vlt
