// The json budget: one object with the supply, the files and their lines, the
// totals, the checks and the rails, keys in a fixed order.
#include <nlohmann/json.hpp>

#include "budget/budget_figures.h"
#include "budget/budget_numbers.h"
#include "budget/budget_report.h"
#include "calc/records/display_units.h"
#include "platform/cp437.h"

namespace vlt {

namespace {

using Json = nlohmann::ordered_json;

Json Optional(const std::optional<double>& v) { return v ? Json(Significant(*v)) : Json(nullptr); }

Json Files(const BudgetContext& c) {
  Json files = Json::array();
  for (const BudgetFile& f : c.files) {
    files.push_back({{"name", f.name}, {"assigned_vcc", Significant(f.assignedVcc)}, {"lines", Json::array()}});
  }
  for (const BudgetLine& line : c.fig.lines) {
    const RecordNode& n = *line.record;
    files[line.file]["lines"].push_back({{"item", ItemNumber(n)},
                                         {"part", Cp437ToUtf8(TrimmedPart(n))},
                                         {"manufacturer", Cp437ToUtf8(TrimmedManufacturer(n))},
                                         {"quantity", Quantity(n)},
                                         {"typ_current_a", Significant(ToUnits(line.sums.typCurrent))},
                                         {"max_current_a", Significant(ToUnits(line.sums.maxCurrent))},
                                         {"delta_squared_a2", Significant(ToSquaredUnits(line.sums.deltaSquared))}});
  }
  return files;
}

Json Totals(const BudgetFigures& fig) {
  const ProcessingSums& t = fig.totals;
  return {{"typ_current_a", Significant(ToUnits(t.typCurrent))},
          {"max_current_a", Significant(ToUnits(t.maxCurrent))},
          {"typ_power_w", Significant(ToUnits(t.typWattage))},
          {"max_power_w", Significant(ToUnits(t.maxWattage))},
          {"delta_squared_a2", Significant(ToSquaredUnits(t.deltaSquared))},
          {"required_current_a", Significant(ToUnits(fig.requiredCurrent))},
          {"required_power_w", Significant(ToUnits(fig.requiredPower))},
          {"chips", t.chips}};
}

Json Checks(const BudgetFigures& fig) {
  Json checks = Json::array();
  for (const BudgetCheck& k : fig.checks) {
    checks.push_back({{"file", k.file},
                      {"item", k.item ? Json(*k.item) : Json(nullptr)},
                      {"part", Cp437ToUtf8(k.part)},
                      {"kind", k.kind},
                      {"message", k.message}});
  }
  return checks;
}

Json Rails(const BudgetFigures& fig) {
  Json rails = Json::array();
  for (const BudgetRail& r : fig.rails) {
    rails.push_back({{"name", r.name},
                     {"vcc", Significant(r.vcc)},
                     {"required_current_a", Significant(ToUnits(r.calCurrent))},
                     {"required_power_w", Significant(ToUnits(r.calWattage))},
                     {"headroom_pct", Optional(r.headroomPct)},
                     {"regulator_w", Optional(r.regulatorW)}});
  }
  return rails;
}

}  // namespace

std::string BudgetJson(const BudgetContext& c) {
  Json j = {{"vcc", Optional(c.fig.vcc)},
            {"files", Files(c)},
            {"totals", Totals(c.fig)},
            {"checks", Checks(c.fig)},
            {"rails", Rails(c.fig)}};
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace vlt
