// The one number formatter of every screen and text file: w:d fixed-point fields.
// Right-aligned in width characters with decimals places, a minus sign when
// negative, the field grows when the number needs more. The value is first taken
// at the 12 significant digits a Real6 holds, then rounded half away from zero
// (2.675:0:2 gives "2.68", -0.001:0:2 gives "-0.00").
#pragma once
#include <cstdint>
#include <string>

namespace vlt {

std::string FormatFixed(double value, int width, int decimals);
std::string FormatInt(int64_t value, int width);

}  // namespace vlt
