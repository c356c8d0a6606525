// The csv budget: a header row, one row per line with its contribution at the
// supply it runs at (none with --totals), and a TOTAL row with the sums and
// calculated results. The rows are written straight into the output, field by
// field, block by block side by side, each block handed on as it is done.
#include <cstring>

#include "budget/budget_figures.h"
#include "budget/chunked_text.h"
#include "budget/budget_report.h"
#include "budget/csv_formula_guard.h"
#include "budget/csv_rows.h"
#include "budget/text_append.h"
#include "calc/records/calculations.h"
#include "calc/records/display_units.h"
#include "platform/cp437.h"

namespace vlt {

namespace {

// mA (mW) to A (W) and mA squared to A squared, as ToUnits and ToSquaredUnits give them.
const double kToA = ToUnits(1.0), kToA2 = ToSquaredUnits(1.0);
// A row takes about this much beside its file's name.
constexpr size_t kLineBytes = 80;

void Numbers(std::string& out, std::initializer_list<double> values) {
  for (const double v : values) {
    out += ',';
    AppendNumber(out, v);
  }
}

// One line's row: its file, item, part, manufacturer, quantity and contribution, made in
// a buffer and appended at once.
void AppendLine(std::string& out, const RecordNode& n, double supply, const std::string& name) {
  const ProcessingSums s = RecordSums(n, FileKind::DataFile, supply);
  char buf[12 * kPutRoom];
  char* p = buf;
  if (name.size() < 4 * kPutRoom) {
    std::memcpy(p, name.data(), name.size());
    p += name.size();
  } else {
    out += name;
  }
  *p++ = ',';
  p = PutInteger(p, ItemNumber(n));
  // Part number and manufacturer, quoted when they need it and guarded against formulas.
  for (const int field : {dfr::PartNumber, dfr::Manufacturer}) {
    *p++ = ',';
    char* start = p;
    p = PutCp437(p, n.bytes + field, field == dfr::PartNumber ? kPartNumberWidth : kManufacturerWidth, false);
    const std::string_view text(start, static_cast<size_t>(p - start));
    if (NeedsCsvQuotes(text) || CsvTextIsFormula(text)) {
      const std::string cell = CsvText(text);
      out.append(buf, start);
      AppendCsvField(out, cell);
      p = buf;
    }
  }
  *p++ = ',';
  p = PutInteger(p, Quantity(n));
  for (const double v : {s.typCurrent * kToA, s.maxCurrent * kToA, s.typWattage * kToA, s.maxWattage * kToA,
                         s.deltaSquared * kToA2}) {
    *p++ = ',';
    p = PutNumber(p, v);
  }
  std::memcpy(p, ",,\n", 3);
  out.append(buf, p + 3);
}

}  // namespace

size_t WriteBudgetCsv(const BudgetContext& c, OutputSink& out) {
  std::string text;
  AppendCsvRow(text, {"file", "item", "part", "manufacturer", "quantity", "typ_current_a", "max_current_a",
                      "typ_power_w", "max_power_w", "delta_squared_a2", "required_current_a", "required_power_w"});
  out.Write(text);
  std::vector<std::string> names;
  for (const BudgetFile& f : c.files) {
    names.emplace_back();
    AppendCsvField(names.back(), CsvText(f.name));
  }
  const std::vector<LineBlock>& blocks = c.fig.blocks;
  FormatInOrder(
      c.opt.totals ? 0 : blocks.size(), kLinesPerBlock * kLineBytes,
      [&](size_t b, BlockText& t) {
        const LineBlock& block = blocks[b];
        const double supply = c.fig.supply[static_cast<size_t>(block.file)];
        const std::string& name = names[static_cast<size_t>(block.file)];
        t.text.reserve(block.count * (kLineBytes + name.size()));
        ForEachLine(block, [&](const RecordNode& n) { AppendLine(t.text, n, supply, name); });
      },
      [&](size_t, BlockText& t) { return out.Write(t.text); });
  const ProcessingSums& t = c.fig.totals;
  text = "TOTAL,,,,";
  AppendInteger(text, t.chips);
  Numbers(text, {ToUnits(t.typCurrent), ToUnits(t.maxCurrent), ToUnits(t.typWattage), ToUnits(t.maxWattage),
                 ToSquaredUnits(t.deltaSquared), ToUnits(c.fig.requiredCurrent), ToUnits(c.fig.requiredPower)});
  text += '\n';
  out.Write(text);
  return 0;
}

}  // namespace vlt
