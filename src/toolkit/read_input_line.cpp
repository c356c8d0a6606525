// The one-line input reader: a field of maxLength cells at a window
// position, edited by the line-editing core (typed characters overwrite at
// the cursor index, the text grows only past its end, and once the field is
// full the last cell keeps being replaced). Enter ends; Esc and F1..F10 end
// it as special keys, an F-key leaving the text as the one character whose
// code is its scan code. A field longer than the room it is shown in
// scrolls: the cells show the part of the text around the cursor.
#include <algorithm>
#include <utility>

#include "toolkit/input.h"
#include "toolkit/line_editing.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

// Where the line stands: its cells, and the first character of the text they show.
struct LineView {
  int column, row, cells;
  int first = 0;  // 0-based index of the character in the first cell
};

// Blank the cells, write the part of the text they show and put the cursor on the index;
// the view scrolls just far enough to keep the cursor's cell in it.
void RedrawLine(Toolkit& tk, LineView& v, const EditLine& l) {
  const int cursor = std::min(l.index, l.length) - 1;  // 0-based character under the cursor
  v.first = std::clamp(v.first, cursor - v.cells + 1, cursor);
  PutRun(tk, v.column, v.row, ' ', TextAttr(tk), v.cells);
  if (v.first < static_cast<int>(l.text.size()))
    PutText(tk, v.column, v.row, l.text.substr(v.first, v.cells), TextAttr(tk));
  GotoXY(tk, v.column + cursor - v.first, v.row);
}

}  // namespace

// Read one line and the key that ended it.
InputLine ReadInputLine(Toolkit& tk, int column, int row, int maxLength, int shownCells) {
  EditLine line = StartLine("", maxLength);
  LineView view{column, row, shownCells > 0 ? std::min(shownCells, line.length) : line.length};
  PutRun(tk, column, row, ' ', TextAttr(tk), view.cells);
  GotoXY(tk, column, row);
  for (;;) {
    const KeyCode k = ReadKeyByCodes(tk);
    if (PressKey(line, k, kInputLineKeys) == KeyEffect::Ends) {
      if (k.ch == 0) return {std::string(1, static_cast<char>(k.scan)), k.scan};
      return {std::move(line.text), k.ch == key::kEsc ? key::kEsc : uint8_t{0}};
    }
    RedrawLine(tk, view, line);
  }
}

}  // namespace vlt
