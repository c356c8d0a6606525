// The one-line input reader: a field of maxLength cells at a window
// position, typed characters overwrite at the cursor index (the text grows
// only past its end, and once the field is full the last cell keeps being
// replaced). Enter ends; Esc and F1..F10 end it as special keys, an F-key
// leaving the text as the one character whose code is its scan code.
#include <algorithm>

#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

// Blank the field, write the text and put the cursor on the index.
static void RedrawLine(Toolkit& tk, int column, int row, int maxLength, const std::string& text,
                       int index) {
  PutRun(tk, column, row, ' ', TextAttr(tk), maxLength);
  PutText(tk, column, row, text, TextAttr(tk));
  GotoXY(tk, column + std::min(index, maxLength) - 1, row);
}

// Read one line and the key that ended it.
InputLine ReadInputLine(Toolkit& tk, int column, int row, int maxLength) {
  maxLength = std::max(1, maxLength);
  std::string text;
  int index = 1;
  PutRun(tk, column, row, ' ', TextAttr(tk), maxLength);
  GotoXY(tk, column, row);
  for (;;) {
    const uint8_t c = ReadKeyCode(tk);
    if (c != 0) {
      if (c == key::kEsc || c >= 32) {
        if (index > static_cast<int>(text.size())) text.push_back(static_cast<char>(c));
        else text[index - 1] = static_cast<char>(c);
        if (c != key::kEsc) PutText(tk, column + index - 1, row, std::string(1, c), TextAttr(tk));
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
    RedrawLine(tk, column, row, maxLength, text, index);
  }
  return {text, 0};
}

}  // namespace vlt
