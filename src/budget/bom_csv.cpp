// The CSV library calls back once per field and once per row end; the rows are
// collected here and their widths compared with the header's. The text is fed
// in slices so that a row that grows past the limits stops the parse at once.
#include "budget/bom_csv.h"

#include <csv.h>

#include <algorithm>

#include "budget/budget_files.h"

namespace vlt {

namespace {

struct Collector {
  std::vector<CsvRow> rows;
  CsvRow row;
  size_t cells = 0;
  std::string tooLarge;  // why the parse stopped: a row, a cell or the file above its limit
};

void OnField(void* field, size_t len, void* data) {
  auto* c = static_cast<Collector*>(data);
  if (!c->tooLarge.empty()) return;
  if (c->row.size() == kMaxBomFields) {
    c->tooLarge = "more than " + std::to_string(kMaxBomFields) + " fields";
    return;
  }
  if (len > kMaxBomCell) {
    c->tooLarge = "a field of more than " + std::to_string(kMaxBomCell) + " bytes";
    return;
  }
  if (++c->cells > kMaxBomCells) {
    c->tooLarge = "more than " + std::to_string(kMaxBomCells) + " fields in all before it";
    return;
  }
  c->row.emplace_back(static_cast<const char*>(field), len);
}

void OnRowEnd(int, void* data) {
  auto* c = static_cast<Collector*>(data);
  if (!c->tooLarge.empty()) return;
  c->rows.push_back(std::move(c->row));
  c->row.clear();
}

}  // namespace

std::string TrimCell(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

char DetectSeparator(const std::string& text) {
  size_t count[3] = {0, 0, 0};
  const char seps[3] = {',', ';', '\t'};
  bool quoted = false;
  for (const char ch : text) {
    if (ch == '"') quoted = !quoted;
    if (quoted) continue;
    if (ch == '\n' || ch == '\r') break;
    for (int k = 0; k < 3; ++k) count[k] += ch == seps[k];
  }
  const int best = static_cast<int>(std::max_element(count, count + 3) - count);
  return count[best] > 0 ? seps[best] : ',';
}

bool ParseBomCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& reason) {
  const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  csv_parser p;
  if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    reason = "out of memory";
    return false;
  }
  const char sep = DetectSeparator(text.substr(start, std::min<size_t>(text.size() - start, 1 << 16)));
  csv_set_delim(&p, static_cast<unsigned char>(sep));
  // A cell being read grows the library's buffer: the slice keeps it near the limit.
  constexpr size_t kSlice = kMaxBomCell;
  Collector c;
  bool ok = true;
  for (size_t at = start; ok && c.tooLarge.empty() && at < text.size(); at += kSlice) {
    const size_t len = std::min(kSlice, text.size() - at);
    ok = csv_parse(&p, text.data() + at, len, OnField, OnRowEnd, &c) == len;
    if (ok && c.tooLarge.empty() && csv_get_buffer_size(&p) > 2 * kMaxBomCell + 16)
      c.tooLarge = "a field of more than " + std::to_string(kMaxBomCell) + " bytes";
  }
  if (ok && c.tooLarge.empty()) ok = csv_fini(&p, OnField, OnRowEnd, &c) == 0;
  if (!ok)
    reason = "malformed CSV in row " + std::to_string(c.rows.size() + 1) + " (" + csv_strerror(csv_error(&p)) + ")";
  csv_free(&p);
  if (!c.tooLarge.empty()) {
    reason = "row " + std::to_string(c.rows.size() + 1) + " has " + c.tooLarge + ", more than a BOM holds";
    return false;
  }
  if (!ok) return false;
  if (c.rows.empty()) {
    reason = "no header row";
    return false;
  }
  for (size_t i = 1; i < c.rows.size(); ++i) {
    if (c.rows[i].size() != c.rows[0].size()) {
      reason = "malformed CSV: row " + std::to_string(i + 1) + " has " + std::to_string(c.rows[i].size()) +
               " fields, the header " + std::to_string(c.rows[0].size());
      return false;
    }
  }
  rows = std::move(c.rows);
  return true;
}

bool ReadBomCsvFile(const std::string& path, std::vector<CsvRow>& rows, std::string& reason) {
  std::string text;
  if (!ReadTextFile(path, text, reason)) return false;
  if (ParseBomCsv(text, rows, reason)) return true;
  reason = path + ": " + reason;
  return false;
}

}  // namespace vlt
