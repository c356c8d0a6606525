// The results table as text: the grid of box lines with the headings, units
// and values written over it at their cells' start columns.
#include "calc/records/results_table.h"

#include "calc/records/box_lines.h"
#include "calc/records/display_units.h"
#include "platform/number_format.h"

namespace vlt {

const std::vector<int> kResultsCellWidths = {9, 9, 9, 9, 7, 9, 9, 7};
const int kResultsCellColumns[8] = {2, 12, 22, 32, 42, 50, 60, 70};

const char* const kResultsHeadings[3][8] = {
    {"  TOTAL  ", "  TOTAL  ", "  TOTAL  ", "  TOTAL  ", "  SUM  ", "   CAL   ", "   CAL   ", " TOTAL "},
    {" TYPICAL ", " MAXIMUM ", " TYPICAL ", " MAXIMUM ", " DELTA ", "  REQ'D  ", "  REQ'D  ", "  QTY  "},
    {" CURRENT ", " CURRENT ", "  POWER  ", "  POWER  ", "SQUARED", " CURRENT ", "  POWER  ", " CHIPS "}};
const char* const kResultsUnits[7] = {"   (A)   ", "   (A)   ", "   (W)   ", "   (W)   ",
                                      "  (A)  ",   "   (A)   ", "   (W)   "};

namespace {

// Writes text over line from column col (1-based), lengthening the line when needed.
void Overwrite(std::string& line, int col, const std::string& text) {
  const size_t at = static_cast<size_t>(col - 1);
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

}  // namespace

// The value row's texts from a source's sums and calculated results.
std::array<std::string, 8> ResultsValues(const ProcessingSums& sums, double calCurrent,
                                         double calWattage) {
  return {FitFixed(ToUnits(sums.typCurrent), 9, 3),
          FitFixed(ToUnits(sums.maxCurrent), 9, 3),
          FitFixed(ToUnits(sums.typWattage), 9, 3),
          FitFixed(ToUnits(sums.maxWattage), 9, 3),
          FitFixed(ToSquaredUnits(sums.deltaSquared), 7, 5),
          FitFixed(ToUnits(calCurrent), 9, 3),
          FitFixed(ToUnits(calWattage), 9, 3),
          FitInt(sums.chips, 7)};
}

// The eight lines of the table: top rule, three heading rows, units, separator, values,
// bottom rule.
std::vector<std::string> ResultsTableLines(const ProcessingSums& sums, double calCurrent,
                                           double calWattage) {
  std::vector<std::string> lines = {RuleLine(kResultsCellWidths, RuleKind::Top)};
  for (int row = 0; row < 4; ++row) lines.push_back(BlankCellLine(kResultsCellWidths));
  lines.push_back(RuleLine(kResultsCellWidths, RuleKind::Middle));
  lines.push_back(BlankCellLine(kResultsCellWidths));
  lines.push_back(RuleLine(kResultsCellWidths, RuleKind::Bottom));
  for (int row = 0; row < 3; ++row) {
    for (int cell = 0; cell < 8; ++cell) Overwrite(lines[row + 1], kResultsCellColumns[cell], kResultsHeadings[row][cell]);
  }
  for (int cell = 0; cell < 7; ++cell) Overwrite(lines[4], kResultsCellColumns[cell], kResultsUnits[cell]);
  const auto values = ResultsValues(sums, calCurrent, calWattage);
  for (int cell = 0; cell < 8; ++cell) Overwrite(lines[6], kResultsCellColumns[cell], values[cell]);
  return lines;
}

}  // namespace vlt
