// The one-line input reader: a field of maxLength cells at a window
// position, typed characters overwrite at the cursor index (the text grows
// only past its end, and once the field is full the last cell keeps being
// replaced). Enter ends; Esc and F1..F10 end it as special keys, an F-key
// leaving the text as the one character whose code is its scan code. A field
// longer than the room it is shown in scrolls: the cells show the part of the
// text around the cursor.
#include <algorithm>

#include "toolkit/input.h"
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
void RedrawLine(Toolkit& tk, LineView& v, int maxLength, const std::string& text, int index) {
  const int cursor = std::min(index, maxLength) - 1;  // 0-based character under the cursor
  v.first = std::clamp(v.first, cursor - v.cells + 1, cursor);
  PutRun(tk, v.column, v.row, ' ', TextAttr(tk), v.cells);
  if (v.first < static_cast<int>(text.size()))
    PutText(tk, v.column, v.row, text.substr(v.first, v.cells), TextAttr(tk));
  GotoXY(tk, v.column + cursor - v.first, v.row);
}

}  // namespace

// Read one line and the key that ended it.
InputLine ReadInputLine(Toolkit& tk, int column, int row, int maxLength, int shownCells) {
  maxLength = std::max(1, maxLength);
  LineView view{column, row, shownCells > 0 ? std::min(shownCells, maxLength) : maxLength};
  std::string text;
  int index = 1;
  PutRun(tk, column, row, ' ', TextAttr(tk), view.cells);
  GotoXY(tk, column, row);
  for (;;) {
    const uint8_t c = ReadKeyCode(tk);
    if (c != 0) {
      if (c == key::kEsc || c >= 32) {
        if (index > static_cast<int>(text.size())) text.push_back(static_cast<char>(c));
        else text[index - 1] = static_cast<char>(c);
        if (++index > maxLength) index = maxLength;
      }
      if (c == key::kBackspace) {
        if (index > 1) {
          text.erase(index - 2, 1);
          --index;
        }
      } else if (c == key::kEnter) {
        break;
      } else if (c == key::kEsc) {
        return {text, key::kEsc};
      }
    } else {
      const uint8_t scan = ReadKeyCode(tk);
      if (scan >= key::kF1 && scan <= key::kF10) {
        return {std::string(1, static_cast<char>(scan)), scan};
      }
      const int length = static_cast<int>(text.size());
      switch (scan) {
        case key::kHome: index = 1; break;
        case key::kLeft: index = std::max(1, index - 1); break;
        case key::kRight:
          if (index < maxLength && index < length + 1) ++index;
          break;
        case key::kEnd: index = std::min(length + 1, maxLength); break;
        case key::kDel:
          if (index <= length) text.erase(index - 1, 1);
          break;
        default: break;
      }
    }
    RedrawLine(tk, view, maxLength, text, index);
  }
  return {text, 0};
}

}  // namespace vlt
