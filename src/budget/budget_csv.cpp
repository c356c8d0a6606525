// The csv budget: a header row, one row per line with its contribution at the
// supply it runs at (none with --totals), and a TOTAL row with the sums and
// calculated results. Written straight into the output buffer, field by field.
#include "budget/budget_figures.h"
#include "budget/budget_report.h"
#include "budget/csv_rows.h"
#include "budget/text_append.h"
#include "calc/common/display_units.h"
#include "platform/cp437.h"

namespace vlt {

namespace {

void Numbers(std::string& out, std::initializer_list<double> values) {
  for (const double v : values) {
    out += ',';
    AppendNumber(out, v);
  }
}

}  // namespace

std::string BudgetCsv(const BudgetContext& c) {
  std::string out;
  AppendCsvRow(out, {"file", "item", "part", "manufacturer", "quantity", "typ_current_a", "max_current_a",
                     "typ_power_w", "max_power_w", "delta_squared_a2", "required_current_a", "required_power_w"});
  std::vector<std::string> names;
  for (const BudgetFile& f : c.files) {
    names.emplace_back();
    AppendCsvField(names.back(), f.name);
  }
  const size_t lines = c.opt.totals ? 0 : c.fig.lines.size();
  out.reserve(lines * 96 + 256);
  for (size_t k = 0; k < lines; ++k) {
    const BudgetLine& line = c.fig.lines[k];
    const RecordNode& n = *line.record;
    const ProcessingSums& s = line.sums;
    out += names[line.file];
    out += ',';
    AppendInteger(out, ItemNumber(n));
    out += ',';
    AppendCsvField(out, Cp437ToUtf8(TrimmedPart(n)));
    out += ',';
    AppendCsvField(out, Cp437ToUtf8(TrimmedManufacturer(n)));
    out += ',';
    AppendInteger(out, Quantity(n));
    Numbers(out, {ToUnits(s.typCurrent), ToUnits(s.maxCurrent), ToUnits(s.typWattage), ToUnits(s.maxWattage),
                  ToSquaredUnits(s.deltaSquared)});
    out += ",,\n";
  }
  const ProcessingSums& t = c.fig.totals;
  out += "TOTAL,,,,";
  AppendInteger(out, t.chips);
  Numbers(out, {ToUnits(t.typCurrent), ToUnits(t.maxCurrent), ToUnits(t.typWattage), ToUnits(t.maxWattage),
                ToSquaredUnits(t.deltaSquared), ToUnits(c.fig.requiredCurrent), ToUnits(c.fig.requiredPower)});
  out += '\n';
  return out;
}

}  // namespace vlt
