// The results table in the " Calculation Results " window: the grid in light
// cyan, the headings in light green, the units in brown, and the values in the
// colour that was current, the calculated required current and power
// highlighted in yellow on red. A value wider than its cell runs on over the
// next one.
#include "calc/records/box_lines.h"
#include "calc/processing/results.h"
#include "calc/records/results_table.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kHighlighted[2] = {5, 6};  // the cells of the calculated current and power

// The grid: top rule, four heading rows, separator, the value row, bottom rule.
void DrawGrid(Toolkit& tk) {
  WriteAt(tk, 1, 1, RuleLine(kResultsCellWidths, RuleKind::Top));
  for (int row = 2; row <= 5; ++row) WriteAt(tk, 1, row, BlankCellLine(kResultsCellWidths));
  WriteAt(tk, 1, 6, RuleLine(kResultsCellWidths, RuleKind::Middle));
  WriteAt(tk, 1, 7, BlankCellLine(kResultsCellWidths));
  WriteAt(tk, 1, 8, RuleLine(kResultsCellWidths, RuleKind::Bottom));
}

}  // namespace

// Draws the results table of Slot::First, Slot::Second or Slot::Combined into the current window.
void ShowResults(Toolkit& tk, const ProcessingResults& p, Slot source) {
  const bool combined = source == Slot::Combined;
  const ProcessingSums& sums = combined ? p.grand : p.Of(source).sums;
  const double calCurrent = combined ? p.shownCalCurrent : p.Of(source).calCurrent;
  const double calWattage = combined ? p.shownCalWattage : p.Of(source).calWattage;
  const uint8_t before = TextAttr(tk);

  SetTextColour(tk, 11);
  DrawGrid(tk);
  SetTextColour(tk, 10);
  for (int row = 0; row < 3; ++row) {
    for (int cell = 0; cell < 8; ++cell)
      WriteAt(tk, kResultsCellColumns[cell], row + 2, kResultsHeadings[row][cell]);
  }
  SetTextColour(tk, 6);
  for (int cell = 0; cell < 7; ++cell) WriteAt(tk, kResultsCellColumns[cell], 5, kResultsUnits[cell]);

  SetTextAttr(tk, before);
  const auto values = ResultsValues(sums, calCurrent, calWattage);
  const uint8_t plain = TextAttr(tk);
  for (int cell = 0; cell < 8; ++cell) {
    const bool highlighted = cell == kHighlighted[0] || cell == kHighlighted[1];
    if (highlighted) SetColours(tk, 14, 4);
    WriteAt(tk, kResultsCellColumns[cell], 7, values[cell]);
    if (highlighted) SetTextAttr(tk, plain);
  }
  SetTextAttr(tk, before);
}

}  // namespace vlt
