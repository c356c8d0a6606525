// The CSV library calls back once per field and once per row end; the rows are
// collected here and their widths compared with the header's.
#include "budget/bom_csv.h"

#include <csv.h>

namespace vlt {

namespace {

struct Collector {
  std::vector<CsvRow> rows;
  CsvRow row;
};

void OnField(void* field, size_t len, void* data) {
  auto* c = static_cast<Collector*>(data);
  c->row.emplace_back(static_cast<const char*>(field), len);
}

void OnRowEnd(int, void* data) {
  auto* c = static_cast<Collector*>(data);
  c->rows.push_back(std::move(c->row));
  c->row.clear();
}

}  // namespace

bool ParseBomCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& reason) {
  size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  csv_parser p;
  if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    reason = "out of memory";
    return false;
  }
  Collector c;
  const size_t len = text.size() - start;
  bool ok = csv_parse(&p, text.data() + start, len, OnField, OnRowEnd, &c) == len &&
            csv_fini(&p, OnField, OnRowEnd, &c) == 0;
  if (!ok)
    reason = "malformed CSV in row " + std::to_string(c.rows.size() + 1) + " (" + csv_strerror(csv_error(&p)) + ")";
  csv_free(&p);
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

}  // namespace vlt
