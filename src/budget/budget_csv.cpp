// The csv budget: a header row, one row per line with its contribution at the
// supply it runs at, and a TOTAL row with the sums and calculated results.
#include "budget/budget_figures.h"
#include "budget/budget_numbers.h"
#include "budget/budget_report.h"
#include "budget/csv_rows.h"
#include "calc/records/display_units.h"
#include "platform/cp437.h"

namespace vlt {

std::string BudgetCsv(const BudgetContext& c) {
  std::string out;
  AppendCsvRow(out, {"file", "item", "part", "manufacturer", "quantity", "typ_current_a", "max_current_a",
                     "typ_power_w", "max_power_w", "delta_squared_a2", "required_current_a", "required_power_w"});
  for (const BudgetLine& line : c.fig.lines) {
    const RecordNode& n = *line.record;
    const ProcessingSums& s = line.sums;
    AppendCsvRow(out, {c.files[line.file].name, std::to_string(ItemNumber(n)), Cp437ToUtf8(TrimmedPart(n)),
                       Cp437ToUtf8(TrimmedManufacturer(n)), std::to_string(Quantity(n)),
                       NumberText(ToUnits(s.typCurrent)), NumberText(ToUnits(s.maxCurrent)),
                       NumberText(ToUnits(s.typWattage)), NumberText(ToUnits(s.maxWattage)),
                       NumberText(ToSquaredUnits(s.deltaSquared)), "", ""});
  }
  const ProcessingSums& t = c.fig.totals;
  AppendCsvRow(out, {"TOTAL", "", "", "", std::to_string(t.chips), NumberText(ToUnits(t.typCurrent)),
                     NumberText(ToUnits(t.maxCurrent)), NumberText(ToUnits(t.typWattage)),
                     NumberText(ToUnits(t.maxWattage)), NumberText(ToSquaredUnits(t.deltaSquared)),
                     NumberText(ToUnits(c.fig.requiredCurrent)), NumberText(ToUnits(c.fig.requiredPower))});
  return out;
}

}  // namespace vlt
