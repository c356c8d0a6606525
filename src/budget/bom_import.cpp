// A KiCad BOM becomes a DataFile. The columns are found by their header names
// (Reference or Refs, Value, Qty, DNP and the part-number field, MPN unless
// --field names another), without regard to case. Each row that is not marked
// DNP gives one record: the part number (the field, else Value) is matched in
// the DataBase, the record takes the DataBase's manufacturer, MAX Vcc, TYP and
// MAX Icc and pins, --vcc as its ASSIGNED Vcc, and Qty (or, when Qty is missing
// or empty, the number of references) as its quantity. Rows without a match
// are listed on stderr rather than written as parts that draw nothing. The
// file is written whole through the atomic write of the DOS layer.
#include "budget/bom_import.h"

#include <cctype>
#include <cstdlib>

#include "budget/bom_csv.h"
#include "budget/bom_references.h"
#include "budget/budget_files.h"
#include "calc/records/data_base_lookup.h"
#include "platform/cp437.h"

namespace vlt {

namespace {

struct BomColumns {
  int refs = -1, value = -1, qty = -1, dnp = -1, field = -1;
};

// Column names compare without regard to case.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Without the blanks and tabs at its ends.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The index of the first column with one of the names, or -1.
int FindColumn(const CsvRow& header, std::initializer_list<const char*> names) {
  for (const char* name : names)
    for (size_t i = 0; i < header.size(); ++i)
      if (SameName(Trim(header[i]), name)) return static_cast<int>(i);
  return -1;
}

// KiCad writes "DNP" in the DNP column of a part not to be placed, and nothing otherwise.
bool MarkedDnp(const std::string& cell) {
  const std::string v = Trim(cell);
  return !v.empty() && !SameName(v, "0") && !SameName(v, "no") && !SameName(v, "false");
}

// The quantity of a row: its Qty, else its references counted. False with a reason.
bool RowQuantity(const CsvRow& row, const BomColumns& col, int16_t& q, std::string& reason) {
  const std::string qty = col.qty >= 0 ? Trim(row[col.qty]) : std::string();
  long n = 0;
  if (qty.empty()) {
    n = CountReferences(row[col.refs]);
  } else {
    char* end = nullptr;
    n = std::strtol(qty.c_str(), &end, 10);
    if (*end != '\0' || !std::isdigit(static_cast<unsigned char>(qty[0]))) {
      reason = "Qty \"" + qty + "\" is not a whole number";
      return false;
    }
  }
  if (n > 32767) {
    reason = "quantity " + std::to_string(n) + " is above 32767";
    return false;
  }
  q = static_cast<int16_t>(n);
  return true;
}

// Finds the columns; false with a reason when a needed one is missing.
bool FindColumns(const CsvRow& header, const std::string& field, BomColumns& col, std::string& reason) {
  col.refs = FindColumn(header, {"Reference", "Refs"});
  col.value = FindColumn(header, {"Value"});
  col.qty = FindColumn(header, {"Qty"});
  col.dnp = FindColumn(header, {"DNP"});
  col.field = FindColumn(header, {field.empty() ? "MPN" : field.c_str()});
  if (col.refs < 0) reason = "no Reference or Refs column in the header";
  else if (!field.empty() && col.field < 0) reason = "no " + field + " column in the header";
  else if (col.field < 0 && col.value < 0) reason = "no MPN or Value column in the header";
  return reason.empty();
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

struct ImportTally {
  int written = 0, dnp = 0;
  std::vector<std::string> unmatched;
};

// Builds the DataFile list from the rows; false with a reason (and nothing to write).
bool BuildList(const std::vector<CsvRow>& rows, const BomColumns& col, const RecordList& dataBase,
               double vcc, RecordList& out, ImportTally& tally, std::string& reason) {
  for (size_t i = 1; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    if (col.dnp >= 0 && MarkedDnp(row[col.dnp])) {
      ++tally.dnp;
      continue;
    }
    int16_t q = 0;
    if (!RowQuantity(row, col, q, reason)) {
      reason = "row " + std::to_string(i + 1) + ": " + reason;
      return false;
    }
    const std::string value = col.value >= 0 ? row[col.value] : std::string();
    const std::string field = col.field >= 0 ? row[col.field] : std::string();
    const std::string typed = Trim(field).empty() ? value : field;
    std::string partNumber;
    const RecordNode* part = nullptr;
    if (!Trim(typed).empty() && !IsBlank(dataBase) && Utf8ToCp437(typed, partNumber))
      part = FindPartNumber(dataBase, partNumber);
    if (part == nullptr) {
      tally.unmatched.push_back(row[col.refs] + "  value \"" + value + "\"  part number \"" + typed + "\"");
      continue;
    }
    if (tally.written == 32767) {
      reason = "more than 32767 lines";
      return false;
    }
    AppendMatched(out, *part, static_cast<int16_t>(++tally.written), q, vcc);
  }
  return true;
}

// Reads and parses the BOM and finds its columns; false with a reason.
bool ReadBom(const std::string& path, const std::string& field, std::vector<CsvRow>& rows, BomColumns& col,
             std::string& reason) {
  std::string text;
  if (!ReadTextFile(path, text, reason)) return false;
  if (ParseBomCsv(text, rows, reason) && FindColumns(rows[0], field, col, reason)) return true;
  reason = path + ": " + reason;
  return false;
}

}  // namespace

int RunImport(BudgetContext& c) {
  const BudgetOptions& o = c.opt;
  const std::string& bomPath = o.files[0];
  auto refuse = [&](const std::string& reason) {
    c.err += "vlt-budget: " + reason + "\n";
    return budget_exit::kRefused;
  };
  if (HostSameFile(o.output, o.dataBase) || HostSameFile(o.output, bomPath))
    return refuse(o.output + ": is an input of the import, not written over");
  if (!o.force && HostPathExists(o.output)) return refuse(o.output + ": exists (--force replaces it)");
  RecordList dataBase;
  std::vector<CsvRow> rows;
  BomColumns col;
  std::string reason;
  if (!ReadDataBase(o.dataBase, dataBase, reason) || !ReadBom(bomPath, o.field, rows, col, reason))
    return refuse(reason);
  RecordList out = CreateEmptyList(FileKind::DataFile);
  ImportTally tally;
  if (!BuildList(rows, col, dataBase, *o.vcc, out, tally, reason)) return refuse(bomPath + ": " + reason);
  DosFile f;
  int rc = HostCreate(o.output, kDataFileRecordSize, f);
  if (rc == dos::kOk) rc = WriteFile(f, out, *o.vcc);
  if (rc != dos::kOk) return refuse(FileErrorReason(o.output, rc, true));
  for (const std::string& u : tally.unmatched) c.err += "vlt-budget: no DataBase match: " + u + "\n";
  c.out += o.output + ": lines written: " + std::to_string(tally.written) + ", DNP rows left out: " +
           std::to_string(tally.dnp) + ", rows without a DataBase match: " + std::to_string(tally.unmatched.size()) +
           "\n";
  return tally.unmatched.empty() ? budget_exit::kOk : budget_exit::kUnmatched;
}

}  // namespace vlt
