// The table of open DataFiles in the " Input Selection " window: a box of
// three columns (8, 8 and 32 wide) behind a two-blank margin, one row per
// open file with its number, ASSIGNED Vcc and display name, and the
// instructions below it.
#include <vector>

#include "calc/records/box_lines.h"
#include "calc/processing/selection.h"
#include "platform/number_format.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

const std::vector<int> kColumnWidths = {8, 8, 32};
const std::string kMargin = "  ";

}  // namespace

// Draws the table of open files and the instructions into the current window.
void ShowSelectionTable(Toolkit& tk, const DataState& data) {
  // Every loaded file has its row, one whose header holds an ASSIGNED Vcc of 0 too: the
  // parser takes the numbers of all of them.
  const int files = data.loadedFileCount;
  const uint8_t before = TextAttr(tk);

  SetTextColour(tk, 14);
  WriteAt(tk, 1, 2, kMargin + RuleLine(kColumnWidths, RuleKind::Top));
  WriteAt(tk, 1, 3, kMargin + BlankCellLine(kColumnWidths));
  WriteAt(tk, 1, 4, kMargin + BlankCellLine(kColumnWidths));
  WriteAt(tk, 1, 5, kMargin + RuleLine(kColumnWidths, RuleKind::Middle));
  for (int k = 1; k <= files; ++k) WriteAt(tk, 1, k + 5, kMargin + BlankCellLine(kColumnWidths));
  WriteAt(tk, 1, files + 6, kMargin + RuleLine(kColumnWidths, RuleKind::Bottom));

  SetTextColour(tk, 10);
  WriteAt(tk, 13, 3, " ASSG'D");
  WriteAt(tk, 4, 4, " SELECT");
  WriteAt(tk, 13, 4, "  Vcc");
  WriteAt(tk, 34, 4, "FILENAME");

  SetTextColour(tk, 15);
  for (int k = 1; k <= files; ++k) {
    WriteAt(tk, 5, k + 5, "[" + std::to_string(k) + "] :");
    WriteAt(tk, 14, k + 5, FormatFixed(data.File(InputSlot(k)).assignedVcc, 6, 2));
    WriteAt(tk, 23, k + 5, data.File(InputSlot(k)).displayName);
  }

  SetTextAttr(tk, before);
  GotoXY(tk, 1, files + 8);
  WriteLn(tk, " Enter the numbers corresponding to the files you want");
  WriteLn(tk, " processed for the calculation of the required current.");
  WriteLn(tk, " No spaces necessary.  To exit, press <Enter>.");
}

}  // namespace vlt
