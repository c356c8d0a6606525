// The results table of a processing cycle as text: a box of eight cells (9, 9,
// 9, 9, 7, 9, 9 and 7 wide) with three heading rows, a row of units and one
// row of values (typical and maximum current and power in A and W, the sum of
// the squared deltas in A squared, the calculated required current and power,
// the number of chips). The results window draws it in colour; the budget
// program prints the same lines.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "calc/records/processing_sums.h"

namespace vlt {

extern const std::vector<int> kResultsCellWidths;
extern const int kResultsCellColumns[8];             // start column of each cell, from 1
extern const char* const kResultsHeadings[3][8];     // rows 2 to 4
extern const char* const kResultsUnits[7];           // row 5; the chips cell has none

// The texts of the value row, one per cell, in their formats (9:3, 7:5 and 7); a value
// too wide for its cell loses decimals first, then shows as overflow marks.
std::array<std::string, 8> ResultsValues(const ProcessingSums& sums, double calCurrent,
                                         double calWattage);
// The whole table as its eight lines of code page 437 text, as it stands on screen.
std::vector<std::string> ResultsTableLines(const ProcessingSums& sums, double calCurrent,
                                           double calWattage);

}  // namespace vlt
