// Ten significant digits, through the C library's own conversions.
#include "budget/budget_numbers.h"

#include <cstdio>
#include <cstdlib>

namespace vlt {

std::string NumberText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v == 0 ? 0.0 : v);  // no "-0"
  return buf;
}

double Significant(double v) { return std::strtod(NumberText(v).c_str(), nullptr); }

}  // namespace vlt
