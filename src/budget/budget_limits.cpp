// The limits a CI job gates on. Without --rails the calculated required current
// and power of the design against --limit-current and --limit-power; with
// --rails a current limit applies to each rail's required current (NAME=A to
// the rail of the file given as NAME) and the power limit to the total power,
// since currents at different voltages do not add up to anything. A value
// counts as above its limit only beyond the last of the twelve digits a Real6
// holds, so a design exactly at its limit passes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "budget/budget_figures.h"
#include "calc/records/display_units.h"

namespace vlt {

namespace {

bool Exceeds(double value, double limit) {
  return value - limit > 1e-11 * std::max(std::fabs(limit), std::fabs(value));
}

LimitVerdict Judge(const char* what, const char* unit, std::string rail, double value, double limit) {
  return LimitVerdict{what, std::move(rail), unit, value, limit, Exceeds(value, limit)};
}

constexpr const char* kCurrent = "calculated required current";

}  // namespace

bool SplitRailLimit(const std::string& text, std::string& rail, double& limit) {
  const size_t eq = text.rfind('=');
  rail = eq == std::string::npos ? std::string() : text.substr(0, eq);
  limit = std::strtod(text.c_str() + (eq == std::string::npos ? 0 : eq + 1), nullptr);
  return eq != std::string::npos;
}

std::string UnknownRail(const BudgetContext& c) {
  for (const std::string& text : c.opt.limitCurrent) {
    std::string rail;
    double limit = 0;
    if (!SplitRailLimit(text, rail, limit)) continue;
    bool known = false;
    for (const BudgetRail& r : c.fig.rails) known = known || r.name == rail;
    if (!known) return rail;
  }
  return "";
}

void JudgeLimits(BudgetContext& c) {
  BudgetFigures& fig = c.fig;
  for (const std::string& text : c.opt.limitCurrent) {
    std::string rail;
    double limit = 0;
    const bool named = SplitRailLimit(text, rail, limit);
    if (!c.opt.rails) {
      fig.limits.push_back(Judge(kCurrent, "A", "", ToUnits(fig.requiredCurrent), limit));
      continue;
    }
    for (const BudgetRail& r : fig.rails)
      if (!named || r.name == rail) fig.limits.push_back(Judge(kCurrent, "A", r.name, ToUnits(r.calCurrent), limit));
  }
  if (c.opt.limitPower)
    fig.limits.push_back(Judge("calculated required power", "W", "", ToUnits(fig.requiredPower), *c.opt.limitPower));
}

}  // namespace vlt
