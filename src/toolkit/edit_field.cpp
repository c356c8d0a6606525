// The field editor: a field of width cells drawn black on light grey, typed
// characters overwrite at the index, Ins and Del shift the text, and a set
// of keys ends editing with its code in FieldEditState.exitKey. In cell mode
// Home and End end editing too, and more endings redraw the field in the
// window's own colours (yellow when the text was changed).
#include <algorithm>

#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

constexpr uint8_t kFieldAttr = 112;

// Blank the field, write the text and put the cursor on the index.
static void DrawField(Toolkit& tk, const FieldEditState& f, uint8_t attr) {
  PutRun(tk, f.col, f.row, ' ', attr, f.width);
  PutText(tk, f.col, f.row, f.text, attr);
  GotoXY(tk, f.col + std::min(f.index, f.width) - 1, f.row);
}

// Blank the data-entry message row, keeping the cursor and the attribute.
static void ClearMessageRow(Toolkit& tk) {
  const uint8_t attr = TextAttr(tk);
  const int col = WhereX(tk), row = WhereY(tk);
  SetTextAttr(tk, tk.savedAttr);
  EraseLineAfterCursor(tk, 1, 9, 69);
  SetTextAttr(tk, attr);
  GotoXY(tk, col, row);
}

// Act on a character key; true when it ends editing.
static bool CharacterKey(Toolkit& tk, FieldEditState& f, uint8_t c) {
  const int width = f.width;
  if (c >= 32) {
    if (f.clearMessageRow) {
      ClearMessageRow(tk);
      f.clearMessageRow = false;
    }
    if (f.index > static_cast<int>(f.text.size())) f.text.push_back(static_cast<char>(c));
    else f.text[f.index - 1] = static_cast<char>(c);
    if (++f.index > width) f.index = width;
    f.changed = true;
  }
  if (c == key::kTab || c == key::kEsc) f.special = true;
  switch (c) {
    case key::kBackspace:
      if (f.index > 1) {
        f.text.erase(f.index - 2, 1);
        --f.index;
      }
      f.changed = true;
      return false;
    case key::kCtrlY:
      f.text.clear();
      f.index = 1;
      f.changed = true;
      return false;
    case key::kEnter:
    case key::kTab:
      f.exitKey = c;
      return true;
    case key::kEsc:
      f.exitKey = c;
      f.cellMode = false;
      return true;
    default:
      return false;
  }
}

// Act on an extended key; true when it ends editing.
static bool ExtendedKey(FieldEditState& f, uint8_t scan, bool cellMode) {
  f.special = true;
  const int length = static_cast<int>(f.text.size());
  if (scan >= key::kF1 && scan <= key::kF10) {
    f.exitKey = scan;
    return true;
  }
  switch (scan) {
    case key::kIns:
      if (f.index <= length + 1) f.text.insert(f.text.begin() + (f.index - 1), ' ');
      if (static_cast<int>(f.text.size()) > f.width) f.text.resize(f.width);
      f.changed = true;
      return false;
    case key::kDel:
      if (f.index <= length) f.text.erase(f.index - 1, 1);
      f.changed = true;
      return false;
    case key::kLeft:
      f.index = std::max(1, f.index - 1);
      return false;
    case key::kRight:
      if (f.index < f.width && f.index < length + 1) ++f.index;
      return false;
    case key::kHome:
    case key::kEnd:
      if (cellMode) break;
      f.index = scan == key::kHome ? 1 : std::min(length + 1, f.width);
      return false;
    case key::kUp:
    case key::kDown:
      if (!f.upDownEnds) return false;
      break;
    case key::kPgUp:
    case key::kPgDn:
    case key::kShiftTab:
    case key::kCtrlLeft:
    case key::kCtrlRight:
      break;
    default:
      return false;
  }
  f.exitKey = scan;
  return true;
}

// The colours the field is left in: -1 keeps the editing colours. The exit codes of
// character keys (9, 13, 27) and of extended keys never coincide.
static int EndingAttr(Toolkit& tk, const FieldEditState& f, bool cellMode) {
  const uint8_t k = f.exitKey;
  const bool normal = k == key::kEnter || k == key::kUp || k == key::kDown ||
                      (cellMode && (k == key::kTab || k == key::kShiftTab ||
                                    k == key::kCtrlLeft || k == key::kCtrlRight));
  if (normal) {
    if (!f.changed) return tk.savedAttr;
    const uint8_t keep = TextAttr(tk);
    SetTextAttr(tk, tk.savedAttr);
    SetTextColour(tk, 14);
    const uint8_t yellow = TextAttr(tk);
    SetTextAttr(tk, keep);
    return yellow;
  }
  const bool plain = cellMode && (k == key::kEsc || k == key::kHome || k == key::kEnd ||
                                  k == key::kPgUp || k == key::kPgDn);
  return plain ? tk.savedAttr : -1;
}

// Edit a field until an ending key; the result is also in tk.field.
std::string EditField(Toolkit& tk, int column, int row, int width, const std::string& initialText,
                      bool upDownEnds) {
  FieldEditState& f = tk.field;
  const uint8_t kept = TextAttr(tk);
  const bool cellMode = f.cellMode;
  f.width = std::max(1, width);
  f.col = column;
  f.row = row;
  f.text = initialText.substr(0, f.width);
  f.index = f.text.empty() ? 1 : std::min(static_cast<int>(f.text.size()) + 1, f.width);
  f.upDownEnds = upDownEnds;
  f.changed = false;
  f.exitKey = 0;
  DrawField(tk, f, kFieldAttr);
  for (;;) {
    const uint8_t c = ReadKeyCode(tk);
    f.special = false;
    const bool ends = c != 0 ? CharacterKey(tk, f, c) : ExtendedKey(f, ReadKeyCode(tk), cellMode);
    if (ends) break;
    DrawField(tk, f, kFieldAttr);
  }
  const int attr = EndingAttr(tk, f, cellMode);
  DrawField(tk, f, attr < 0 ? kFieldAttr : static_cast<uint8_t>(attr));
  SetTextAttr(tk, kept);
  return f.text;
}

}  // namespace vlt
