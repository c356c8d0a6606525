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

// The mark that fills a column too narrow for its number: it cannot be read as one.
constexpr char kOverflowMark = '*';

// A number in a column of exactly `width` characters (a table cell between two
// borders): w:d as FormatFixed writes it when that fits; otherwise with the fewest
// decimals dropped that make it fit; when even no decimals do not fit, `width`
// overflow marks. The column never grows.
std::string FitFixed(double value, int width, int decimals);
// An integer in a column of exactly `width` characters, or `width` overflow marks.
std::string FitInt(int64_t value, int width);
// True when FitFixed shows the value's digits rather than overflow marks.
bool FitsColumn(double value, int width);

}  // namespace vlt
