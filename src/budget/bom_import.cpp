// A BOM becomes a DataFile. The columns are found by their header names; each
// row that is not marked DNP and not passive or mechanical gives one record:
// its part number (the part-number column, else its value) is found in the
// DataBase by the matching rules, the record takes the DataBase's part number,
// manufacturer, MAX Vcc, TYP and MAX Icc and pins, --vcc as its ASSIGNED Vcc,
// and the quantity (or, when it is missing or empty, the number of references).
// Rows without a match are listed rather than written as parts that draw
// nothing. The file is written whole through the atomic write of the DOS layer.
#include "budget/bom_import.h"

#include <cctype>
#include <cstdlib>

#include "budget/bom_csv.h"
#include "budget/bom_references.h"
#include "budget/budget_files.h"
#include "budget/budget_output.h"
#include "budget/escape_unprintable.h"
#include "budget/import/bom_columns.h"
#include "budget/import/import_report.h"
#include "budget/import/part_map.h"
#include "budget/import/part_matching.h"
#include "budget/import/passive_parts.h"
#include "calc/records/data_base_lookup.h"
#include "platform/cp437.h"

namespace vlt {

namespace {

std::string Cell(const CsvRow& row, int column) { return column >= 0 ? row[column] : std::string(); }

// A DNP column holds a mark ("DNP", "yes", "1") for a part not to be placed, and nothing (or 0, no, false) otherwise.
bool MarkedDnp(const std::string& cell) {
  std::string v = TrimCell(cell);
  for (char& ch : v) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return !v.empty() && v != "0" && v != "no" && v != "false";
}

// The quantity of a row: its quantity cell, else its references counted. False with a
// reason, also for references that run backwards or name a part twice, with or without
// a quantity cell beside them.
bool RowQuantity(const CsvRow& row, const BomColumns& col, int16_t& q, std::string& reason) {
  const std::string problem = ReferenceProblem(Cell(row, col.refs));
  if (!problem.empty()) {
    reason = "references \"" + EscapeUnprintable(Cell(row, col.refs)) + "\": " + EscapeUnprintable(problem);
    return false;
  }
  const std::string qty = TrimCell(Cell(row, col.qty));
  long long n = 0;
  if (qty.empty()) {
    n = CountReferences(Cell(row, col.refs));
  } else {
    char* end = nullptr;
    n = std::strtoll(qty.c_str(), &end, 10);
    if (*end != '\0' || !std::isdigit(static_cast<unsigned char>(qty[0]))) {
      reason = "quantity \"" + EscapeUnprintable(qty) + "\" is not a whole number";
      return false;
    }
  }
  if (n > 32767) {
    reason = qty.empty() ? "references \"" + EscapeUnprintable(Cell(row, col.refs)) + "\" name more than 32767 parts"
                         : "quantity " + qty + " is above 32767";
    return false;
  }
  q = static_cast<int16_t>(n);
  return true;
}

// The record of a matched row, appended to the DataFile list.
void AppendMatched(RecordList& out, const RecordNode& part, int16_t item, int16_t q, double vcc) {
  RecordNode& r = *AppendRecord(out);
  SetItemNumber(r, item);
  SetPartNumber(r, PartNumber(part));
  CopyPartFromDataBase(part, r);
  SetQuantity(r, q);
  SetAssignedVcc(r, vcc);
}

struct ImportRules {
  BomColumns col;
  SkipRefs skip;
  PartMapFile map;
};

// Builds the DataFile list from the rows; false with a reason (and nothing to write).
bool BuildList(const std::vector<CsvRow>& rows, const ImportRules& rules, const RecordList& dataBase, double vcc,
               RecordList& out, ImportTally& tally, std::string& reason) {
  const BomColumns& col = rules.col;
  for (size_t i = 1; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    if (MarkedDnp(Cell(row, col.dnp))) {
      ++tally.dnp;
      continue;
    }
    int16_t q = 0;
    if (!RowQuantity(row, col, q, reason)) {
      reason = "row " + std::to_string(i + 1) + ": " + reason;
      return false;
    }
    const std::string refs = Cell(row, col.refs), value = Cell(row, col.value), field = Cell(row, col.field);
    const std::string typed = TrimCell(field).empty() ? value : field;
    const bool passive = RowIsPassive(refs, rules.skip);
    std::string partNumber, valueCp437;
    PartMatch m;
    if (Utf8ToCp437(typed, partNumber) && Utf8ToCp437(value, valueCp437))
      m = MatchPart(dataBase, rules.map.map, partNumber, valueCp437, passive);
    if (m.record == nullptr && passive) {
      ++tally.passive;
      continue;
    }
    if (m.record == nullptr) {
      std::vector<std::string> candidates;
      for (const std::string& c : m.candidates) candidates.push_back(Cp437ToUtf8(c));
      UnplacedRow r{refs, value, typed, candidates, 0, ""};
      if (!m.mapKey.empty()) {
        r.mapRow = rules.map.rows.at(m.mapKey);
        r.mapTarget = Cp437ToUtf8(TrimCell(rules.map.map.at(m.mapKey)));
      }
      (candidates.empty() ? tally.unmatched : tally.ambiguous).push_back(r);
      continue;
    }
    if (tally.written == 32767) {
      reason = "more than 32767 lines";
      return false;
    }
    AppendMatched(out, *m.record, static_cast<int16_t>(++tally.written), q, vcc);
    tally.lines.push_back({refs, value, Cp437ToUtf8(TrimCell(PartNumber(*m.record))), m.rule});
  }
  return true;
}

// Reads the BOM, finds its columns and reads the map; false with a reason.
bool ReadInputs(const BudgetOptions& o, const RecordList& dataBase, std::vector<CsvRow>& rows, ImportRules& rules,
                std::string& reason) {
  if (!ReadBomCsvFile(o.files[0], rows, reason)) return false;
  if (!FindBomColumns(rows[0], o.field, rules.col, reason)) {
    reason = o.files[0] + ": " + reason;
    return false;
  }
  rules.skip = o.skipRefs ? ParseSkipRefs(*o.skipRefs) : DefaultSkipRefs();
  return o.mapFile.empty() || ReadPartMap(o.mapFile, o.field, dataBase, rules.map, reason);
}

}  // namespace

int RunImport(BudgetContext& c) {
  const BudgetOptions& o = c.opt;
  const std::string& bomPath = o.files[0];
  if (!o.dryRun) {
    for (const std::string& input : {o.dataBase, bomPath, o.mapFile})
      if (HostSameFile(o.output, input)) return Refuse(c, o.output + ": is an input of the import, not written over");
    if (!o.force && HostPathExists(o.output)) return Refuse(c, o.output + ": exists (--force replaces it)");
  }
  RecordList dataBase;
  std::vector<CsvRow> rows;
  ImportRules rules;
  std::string reason;
  int64_t partial = 0;
  if (!ReadDataBase(o.dataBase, dataBase, reason, &partial) || !ReadInputs(o, dataBase, rows, rules, reason))
    return Refuse(c, reason);
  c.err += PartialRecordWarning(o.dataBase, partial);
  RecordList out = CreateEmptyList(FileKind::DataFile);
  ImportTally tally;
  tally.mapFile = o.mapFile;
  if (!BuildList(rows, rules, dataBase, *o.vcc, out, tally, reason)) return Refuse(c, bomPath + ": " + reason);
  if (!o.dryRun && !WriteDataFile(o.output, out, *o.vcc, reason)) return Refuse(c, reason);
  c.err += UnheldMapEntries(rules.map, dataBase);
  c.err += ImportProblems(tally);
  c.out += o.jsonReport                 ? ImportReportJson(tally)
           : o.verbose || o.dryRun      ? ImportReportText(tally, o.output, o.dryRun)
                                        : ImportSummaryLine(tally, o.output, o.dryRun);
  const bool placed = tally.unmatched.empty() && tally.ambiguous.empty();
  return placed ? budget_exit::kOk : budget_exit::kUnmatched;
}

}  // namespace vlt
