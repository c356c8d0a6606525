// The limits a CI job gates on: the calculated required current and power
// against --limit-current and --limit-power. A value counts as above its limit
// only beyond the last of the twelve digits a Real6 holds, so a design exactly
// at its limit passes.
#include <algorithm>
#include <cmath>

#include "budget/budget_figures.h"
#include "calc/records/display_units.h"

namespace vlt {

namespace {

bool Exceeds(double value, double limit) {
  return value - limit > 1e-11 * std::max(std::fabs(limit), std::fabs(value));
}

LimitVerdict Judge(const char* what, const char* unit, double value, double limit) {
  return LimitVerdict{what, unit, value, limit, Exceeds(value, limit)};
}

}  // namespace

void JudgeLimits(BudgetContext& c) {
  BudgetFigures& fig = c.fig;
  if (c.opt.limitCurrent)
    fig.limits.push_back(Judge("calculated required current", "A", ToUnits(fig.requiredCurrent), *c.opt.limitCurrent));
  if (c.opt.limitPower)
    fig.limits.push_back(Judge("calculated required power", "W", ToUnits(fig.requiredPower), *c.opt.limitPower));
}

}  // namespace vlt
