// The menu panels. Each is a table of texts at fixed window positions: the
// key labels in light green on magenta, the meanings in the window's own
// colour. The ACTIONS AVAILABLE panel also holds a single-line box (columns
// 38..77, rows 1..8) with the loaded file names and the memory figures, which
// are taken anew each time the panel is drawn.
#include "calc/shell/action_panels.h"

#include "platform/machine.h"
#include "platform/number_format.h"
#include "toolkit/cut_text.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

struct PanelText {
  int col, row;
  const char* label;    // drawn in light green on magenta
  const char* meaning;  // drawn after it in the remembered colour, at meaningCol
  int meaningCol;
};

const PanelText kMainActions[] = {
    {3, 3, "[0]", ": Exit (or press <Enter>)", 7},
    {3, 4, "[1]", ": Enter New Data to DataFile", 7},
    {3, 5, "[2]", ": View/Edit Data in DataFile", 7},
    {3, 6, "[3]", ": Save DataFile as Text File", 7},
    {3, 7, "[4]", ": Resequence Line Item Nmbrs", 7},
    {3, 8, "[5]", ": Merge Two DataFiles", 7},
    {3, 9, "[6]", ": Process DataFile(s)", 7},
    {3, 10, "[7]", ": Re-Initialize Program", 7},
    {3, 11, "[8]", ": User Configuration", 7},
    {3, 12, "[9]", ": DataBase Command Menu", 7},
    {39, 9, "[10]", ": Help  --type the ACTION number", 43},
    {39, 11, "[11]", ": About", 43},
    {40, 3, "[1]", "", 0},
    {40, 4, "[2]", "", 0},
};

const PanelText kDataBaseActions[] = {
    {3, 2, "[0]", ": Return to Main Menu", 7},
    {3, 3, "[1]", ": View/Edit DataBase", 7},
    {3, 4, "[2]", ": Merge Two DataBases", 7},
    {3, 5, "[3]", ": Resequence Item Numbers", 7},
};

constexpr int kBoxLeft = 38, kBoxRight = 77, kBoxBottom = 8, kBoxDivider = 5;

// Draws the labels in light green on magenta, then the meanings in attr.
template <size_t N>
void DrawPanelTexts(Toolkit& tk, const PanelText (&texts)[N], uint8_t attr) {
  SetColours(tk, 10, 5);
  for (const PanelText& t : texts) WriteAt(tk, t.col, t.row, t.label);
  SetTextAttr(tk, attr);
  for (const PanelText& t : texts)
    if (t.meaningCol > 0) WriteAt(tk, t.meaningCol, t.row, t.meaning);
}

// One row of the box: left character, 38 fill characters, right character.
void BoxRow(Toolkit& tk, int row, uint8_t left, uint8_t fill, uint8_t right) {
  GotoXY(tk, kBoxLeft, row);
  WriteChar(tk, left);
  WriteRun(tk, fill, kBoxRight - kBoxLeft - 1);
  WriteChar(tk, right);
}

// The single-line box of the file names and memory figures.
void DrawFileBox(Toolkit& tk) {
  BoxRow(tk, 1, 218, 196, 191);
  for (int row = 2; row < kBoxBottom; ++row) {
    if (row == kBoxDivider) {
      BoxRow(tk, row, 195, 196, 180);
    } else {
      WriteAt(tk, kBoxLeft, row, "\xB3");
      WriteAt(tk, kBoxRight, row, "\xB3");
    }
  }
  BoxRow(tk, kBoxBottom, 192, 196, 217);
}

// ": " and the slot's DisplayName, marked when it was cut to name and extension; a name
// too long for the box keeps its end after "...".
void DrawFileName(Toolkit& tk, const DataState& data, Slot slot, uint8_t attr) {
  constexpr int kNameColumn = 46;
  const std::string truncated = "  (truncated)";
  const FileState& f = data.File(slot);
  const int room = kBoxRight - kNameColumn - (f.nameTruncated ? static_cast<int>(truncated.size()) : 0);
  WriteAt(tk, kNameColumn - 2, 2 + SlotNumber(slot),
          ": " + CutFromLeft((f.nameTruncated ? "\\" : "") + f.displayName, room));
  if (f.nameTruncated) {
    SetTextColour(tk, 15);
    Write(tk, truncated);
    SetTextAttr(tk, attr);
  }
}

}  // namespace

std::string MemoryLine(const std::string& label, int64_t bytes) {
  return label + FormatInt(bytes, 8) + " bytes";
}

void ShowActionsPanel(Toolkit& tk, const DataState& data) {
  const uint8_t attr = TextAttr(tk);
  SetTextColour(tk, 15);
  DrawFileBox(tk);
  WriteAt(tk, 3, 2, "ACTIONS AVAILABLE:");
  WriteAt(tk, 40, 2, "FILENAMES READ:");
  DrawPanelTexts(tk, kMainActions, attr);
  WriteAt(tk, 55, 10, "following a space");
  DrawFileName(tk, data, Slot::First, attr);
  DrawFileName(tk, data, Slot::Second, attr);
  SetTextColour(tk, 10);
  WriteAt(tk, 40, 6, MemoryLine("Memory free:     ", FreeMemoryBytes()));
  WriteAt(tk, 40, 7, MemoryLine("Largest block:   ", LargestBlockBytes()));
  SetTextAttr(tk, attr);
  WriteLn(tk);
}

void ShowDataBaseMenuPanel(Toolkit& tk) {
  const uint8_t attr = TextAttr(tk);
  DrawPanelTexts(tk, kDataBaseActions, attr);
  WriteLn(tk);
}

}  // namespace vlt
