// The results table in the " Calculation Results " window: a box of eight
// cells (9, 9, 9, 9, 7, 9, 9 and 7 wide) with three heading rows, a row of
// units and one row of values: the typical and maximum current and power,
// the sum of the squared deltas, the calculated required current and power
// (highlighted) and the number of chips. A value wider than its cell runs on
// over the next one.
#include <vector>

#include "calc/common/box_lines.h"
#include "calc/common/display_units.h"
#include "calc/processing/results.h"
#include "platform/number_format.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

const std::vector<int> kCellWidths = {9, 9, 9, 9, 7, 9, 9, 7};
constexpr int kCellColumns[8] = {2, 12, 22, 32, 42, 50, 60, 70};

const char* const kHeadings[3][8] = {
    {"  TOTAL  ", "  TOTAL  ", "  TOTAL  ", "  TOTAL  ", "  SUM  ", "   CAL   ", "   CAL   ", " TOTAL "},
    {" TYPICAL ", " MAXIMUM ", " TYPICAL ", " MAXIMUM ", " DELTA ", "  REQ'D  ", "  REQ'D  ", "  QTY  "},
    {" CURRENT ", " CURRENT ", "  POWER  ", "  POWER  ", "SQUARED", " CURRENT ", "  POWER  ", " CHIPS "}};
const char* const kUnits[7] = {"   (A)   ", "   (A)   ", "   (W)   ", "   (W)   ",
                               "  (A)  ",   "   (A)   ", "   (W)   "};

// The grid: top rule, four heading rows, separator, the value row, bottom rule.
void DrawGrid(Toolkit& tk) {
  WriteAt(tk, 1, 1, RuleLine(kCellWidths, RuleKind::Top));
  for (int row = 2; row <= 5; ++row) WriteAt(tk, 1, row, BlankCellLine(kCellWidths));
  WriteAt(tk, 1, 6, RuleLine(kCellWidths, RuleKind::Middle));
  WriteAt(tk, 1, 7, BlankCellLine(kCellWidths));
  WriteAt(tk, 1, 8, RuleLine(kCellWidths, RuleKind::Bottom));
}

}  // namespace

// Draws the results table of slot 1, slot 2 or kCombinedResults into the current window.
void ShowResults(CalcContext& c, int source) {
  Toolkit& tk = c.tk;
  const ProcessingState& p = c.proc;
  const bool combined = source == kCombinedResults;
  const ProcessingSums& sums = combined ? p.grand : p.slotSums[source];
  const double calCurrent = combined ? p.shownCalCurrent : p.calCurrent[source];
  const double calWattage = combined ? p.shownCalWattage : p.calWattage[source];
  const uint8_t before = TextAttr(tk);

  SetTextColour(tk, 11);
  DrawGrid(tk);
  SetTextColour(tk, 10);
  for (int row = 0; row < 3; ++row) {
    for (int cell = 0; cell < 8; ++cell) WriteAt(tk, kCellColumns[cell], row + 2, kHeadings[row][cell]);
  }
  SetTextColour(tk, 6);
  for (int cell = 0; cell < 7; ++cell) WriteAt(tk, kCellColumns[cell], 5, kUnits[cell]);

  SetTextAttr(tk, before);
  WriteAt(tk, 2, 7, FormatFixed(ToUnits(sums.typCurrent), 9, 3));
  WriteAt(tk, 12, 7, FormatFixed(ToUnits(sums.maxCurrent), 9, 3));
  WriteAt(tk, 22, 7, FormatFixed(ToUnits(sums.typWattage), 9, 3));
  WriteAt(tk, 32, 7, FormatFixed(ToUnits(sums.maxWattage), 9, 3));
  WriteAt(tk, 42, 7, FormatFixed(ToSquaredUnits(sums.deltaSquared), 7, 5));
  const uint8_t plain = TextAttr(tk);
  SetColours(tk, 14, 4);
  WriteAt(tk, 50, 7, FormatFixed(ToUnits(calCurrent), 9, 3));
  WriteAt(tk, 60, 7, FormatFixed(ToUnits(calWattage), 9, 3));
  SetTextAttr(tk, plain);
  WriteAt(tk, 70, 7, FormatInt(sums.chips, 7));
  SetTextAttr(tk, before);
}

}  // namespace vlt
