// Numbers as vlt-budget writes them into csv and json: at ten significant
// digits (AppendNumber), within what a Real6 holds (11 to 12) and what a
// product of two of them keeps, so 3.3 V entered in the calculator is 3.3 and
// 5.2 mA is 0.0052 A, not the long tail of the nearest binary fraction.
#pragma once
#include <string>

namespace vlt {

// The value rounded to ten significant digits.
double Significant(double v);
// Its shortest text at ten significant digits ("0.045", "5", "1e-07").
std::string NumberText(double v);

}  // namespace vlt
