// Part numbers are raised to capitals as data entry stores them; a part number
// or manufacturer longer than its field, a pin count of more than two digits, or
// a figure that is not a number, is refused rather than cut. An empty figure is 0.
#include "budget/import/data_base_parts.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <set>

#include "budget/bom_csv.h"
#include "budget/budget_figures.h"
#include "budget/budget_files.h"
#include "budget/budget_numbers.h"
#include "budget/budget_output.h"
#include "budget/csv_formula_guard.h"
#include "budget/csv_rows.h"
#include "budget/escape_unprintable.h"
#include "budget/import/bom_columns.h"
#include "budget/import/part_matching.h"
#include "calc/engine/host_files.h"
#include "platform/cp437.h"
#include "platform/real6.h"

namespace vlt {

namespace {

constexpr FileKind kDb = FileKind::DataBase;
// The calculator's pins cells hold two digits.
constexpr double kMaxPins = 99;
// The order is fixed: ReadPartsRow and AddParts use these positions, 0 for the part, 1 for the
// manufacturer and 2 to 5 for the figures, and the export writes its CSV columns in the same
// order.
const char* const kColumns[] = {"part", "manufacturer", "max_vcc", "typ_icc_ma", "max_icc_ma", "pins"};

// A figure of a parts row: empty is 0; else a finite number of 0 or more a Real6 holds.
bool Figure(const std::string& cell, double& v) {
  const std::string t = MapKey(cell);
  if (t.empty()) {
    v = 0;
    return true;
  }
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  // A unit after the number, as in "12mA", leaves end short of the terminator and is refused.
  return *end == '\0' && std::isfinite(v) && v >= 0 && v <= 1e38;
}

// The texts are held in code page 437 and the figures as doubles. pins is a double too, so that a
// fraction can be noticed before it is cast.
struct PartsRow {
  std::string part, maker;
  double maxVcc = 0, typ = 0, max = 0, pins = 0;
};

// One row of the parts list; false with a reason.
bool ReadPartsRow(const CsvRow& row, const int (&col)[6], PartsRow& p, std::string& reason) {
  auto cell = [&](int k) { return col[k] >= 0 ? row[col[k]] : std::string(); };
  if (!Utf8ToCp437(MapKey(cell(0)), p.part) || !Utf8ToCp437(MapKey(cell(1)), p.maker)) {
    reason = "a character the DataBase cannot hold";
    return false;
  }
  p.part = MapKey(p.part);  // capitals, as data entry stores a part number
  double* figures[] = {&p.maxVcc, &p.typ, &p.max, &p.pins};
  for (int k = 0; k < 4; ++k) {
    if (!Figure(cell(k + 2), *figures[k])) {
      reason = std::string(kColumns[k + 2]) + " \"" + EscapeUnprintable(cell(k + 2)) + "\" is not a number of 0 or more";
      return false;
    }
  }
  if (p.part.empty()) reason = "no part number";
  else if (p.part.size() > kPartNumberWidth) reason = "part number longer than 15 characters";
  else if (p.maker.size() > kManufacturerWidth) reason = "manufacturer longer than 12 characters";
  else if (p.pins > kMaxPins || p.pins != std::floor(p.pins)) reason = "pins is not a whole number up to 99";
  return reason.empty();
}

// New items are numbered on from the highest in use, not from the count, so gaps cause no
// duplicates: after 1, 2 and 7 comes 8. A list without a head gives 0.
int HighestItem(const RecordList& list) {
  int highest = 0;
  for (const RecordNode* n = list.head; n != nullptr; n = n->next) {
    highest = std::max<int>(highest, ItemNumber(*n));
    if (n == list.tail) break;
  }
  return highest;
}

// Adds the rows to the list; the part numbers already there go to kept. False with a reason.
bool AddParts(const std::vector<CsvRow>& rows, RecordList& list, int& added, std::vector<std::string>& kept,
              std::string& reason) {
  int col[6];
  for (int k = 0; k < 6; ++k) col[k] = -1;
  // The columns may stand in any order and unknown ones are ignored. If a name occurs twice, the
  // last one counts.
  for (size_t i = 0; i < rows[0].size(); ++i)
    for (int k = 0; k < 6; ++k)
      if (MapKey(rows[0][i]) == MapKey(kColumns[k])) col[k] = static_cast<int>(i);
  if (col[0] < 0) {
    reason = "no part column in the header";
    return false;
  }
  std::set<std::string> there;
  for (const RecordNode* n = ListHoldsData(list) ? list.head : nullptr; n != nullptr; n = n->next) {
    there.insert(MapKey(PartNumber(*n)));
    if (n == list.tail) break;
  }
  int item = HighestItem(list);
  for (size_t i = 1; i < rows.size(); ++i) {
    PartsRow p;
    // One bad row ends the import. The header is row 1, so the first part is reported as row 2.
    // Rows before it are already in the list, but only in memory.
    if (!ReadPartsRow(rows[i], col, p, reason)) {
      reason = "row " + std::to_string(i + 1) + ": " + reason;
      return false;
    }
    // insert both tests and remembers, so a part that occurs twice in the CSV is added once and
    // its second row goes to kept, like a part the DataBase had before.
    if (!there.insert(p.part).second) {
      kept.push_back(Cp437ToUtf8(p.part));
      continue;
    }
    // Tested before the increment, so the cast to int16_t cannot overflow. Parts already there
    // were skipped above and need no number.
    if (item == 32767) {
      reason = "row " + std::to_string(i + 1) + ": item numbers above 32767";
      return false;
    }
    RecordNode& r = *AppendRecord(list);
    SetItemNumber(r, static_cast<int16_t>(++item));
    SetPartNumber(r, p.part);
    SetManufacturer(r, p.maker);
    // The figures are rounded to Real6, the number format ReadPartsRow's bound of 1e38 is meant
    // for.
    SetMaxVcc(r, kDb, RoundToReal6(p.maxVcc));
    SetTypIcc(r, kDb, RoundToReal6(p.typ));
    SetMaxIcc(r, kDb, RoundToReal6(p.max));
    SetPins(r, kDb, static_cast<int16_t>(p.pins));
    ++added;
  }
  return true;
}

}  // namespace

int RunDataBaseImport(BudgetContext& c) {
  const std::string& partsPath = c.opt.files[0];
  const std::string& dbPath = c.opt.dataBase;
  std::string reason, text;
  std::vector<CsvRow> rows;
  RecordList list = CreateEmptyList(kDb);
  if (HostSameFile(partsPath, dbPath)) return Refuse(c, dbPath + ": is the parts list itself");
  // The DataBase is locked before it is read, so no other program's change to it is lost
  // between the read and the write; one a calculator holds is refused.
  DosFile f;
  std::string refusal;
  DosStatus rc = CreateHostFile(dbPath, kDb, f, &refusal);
  if (rc != dos::kOk) return Refuse(c, ReplaceErrorReason(dbPath, rc, refusal));
  int64_t partial = 0;
  if (HostPathExists(dbPath) && !ReadDataBase(dbPath, list, reason, &partial)) return Refuse(c, reason);
  if (!ReadTextFile(partsPath, text, reason)) return Refuse(c, reason);
  int added = 0;
  std::vector<std::string> kept;
  if (!ParseBomCsv(text, rows, reason) || !AddParts(rows, list, added, kept, reason))
    return Refuse(c, partsPath + ": " + reason);
  c.err += PartialRecordWarning(dbPath, partial);
  rc = WriteList(f, list, 0);
  if (rc != dos::kOk) return Refuse(c, FileErrorReason(dbPath, rc));
  c.out += dbPath + ": records added: " + std::to_string(added) + ", already there and left as they are: " +
           std::to_string(kept.size()) + "\n";
  for (const std::string& part : kept) c.out += "  already there: " + EscapeUnprintable(part) + "\n";
  return budget_exit::kOk;
}

int RunDataBaseExport(BudgetContext& c) {
  const std::string& path = c.opt.files[0];
  RecordList list;
  std::string reason;
  int64_t partial = 0;
  if (!ReadDataBase(path, list, reason, &partial)) return Refuse(c, reason);
  c.err += PartialRecordWarning(path, partial);
  const bool json = c.opt.format == OutputFormat::Json;
  std::string out;
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  if (!json) AppendCsvRow(out, std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
  for (const RecordNode* n = ListHoldsData(list) ? list.head : nullptr; n != nullptr; n = n->next) {
    const std::string part = Cp437ToUtf8(TrimmedPart(*n)), maker = Cp437ToUtf8(TrimmedManufacturer(*n));
    if (json)
      records.push_back({{"part", part}, {"manufacturer", maker}, {"max_vcc", Significant(MaxVcc(*n, kDb))},
                         {"typ_icc_ma", Significant(TypIcc(*n, kDb))}, {"max_icc_ma", Significant(MaxIcc(*n, kDb))},
                         {"pins", Pins(*n, kDb)}});
    else
      AppendCsvRow(out, {CsvText(part), CsvText(maker), NumberText(MaxVcc(*n, kDb)), NumberText(TypIcc(*n, kDb)),
                         NumberText(MaxIcc(*n, kDb)), std::to_string(Pins(*n, kDb))});
    if (n == list.tail) break;
  }
  if (json) out = records.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (!DeliverOutput(c, std::move(out), reason)) return Refuse(c, reason);
  return budget_exit::kOk;
}

}  // namespace vlt
