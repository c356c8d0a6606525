// Ten significant digits, as the csv and json of a budget write them.
#include "budget/budget_numbers.h"

#include <cstdlib>

#include "budget/text_append.h"

namespace vlt {

std::string NumberText(double v) {
  std::string text;
  AppendNumber(text, v);
  return text;
}

double Significant(double v) { return std::strtod(NumberText(v).c_str(), nullptr); }

}  // namespace vlt
