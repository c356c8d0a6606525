// The field editor: a field of width cells drawn black on light grey, edited
// by the line-editing core (typed characters overwrite at the index, Ins and
// Del shift the text), until a key ends editing. In cell mode Home and End
// end editing too, and more endings redraw the field in the window's own
// colours (yellow when the text was changed).
#include <algorithm>
#include <utility>

#include "toolkit/field_editor.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr uint8_t kFieldAttr = 112;

// Blank the field, write the text and put the cursor on the index.
void DrawField(Toolkit& tk, int column, int row, const EditLine& l, uint8_t attr) {
  PutRun(tk, column, row, ' ', attr, l.length);
  PutText(tk, column, row, l.text, attr);
  GotoXY(tk, column + std::min(l.index, l.length) - 1, row);
}

// Blank the data-entry message row in the window's colours, keeping the cursor and
// the attribute.
void ClearMessageRow(Toolkit& tk, uint8_t windowAttr) {
  const uint8_t attr = TextAttr(tk);
  const int col = WhereX(tk), row = WhereY(tk);
  SetTextAttr(tk, windowAttr);
  EraseLineAfterCursor(tk, 1, 9, 69);
  SetTextAttr(tk, attr);
  GotoXY(tk, col, row);
}

// The colours the field is left in: -1 keeps the editing colours. The exit codes of
// character keys (9, 13, 27) and of extended keys never coincide.
int EndingAttr(Toolkit& tk, const FieldEdit& f, bool cellMode, uint8_t windowAttr) {
  const uint8_t k = f.exitKey;
  const bool normal = k == key::kEnter || k == key::kUp || k == key::kDown ||
                      (cellMode && (k == key::kTab || k == key::kShiftTab ||
                                    k == key::kCtrlLeft || k == key::kCtrlRight));
  if (normal) {
    if (!f.changed) return windowAttr;
    const uint8_t keep = TextAttr(tk);
    SetTextAttr(tk, windowAttr);
    SetTextColour(tk, 14);
    const uint8_t yellow = TextAttr(tk);
    SetTextAttr(tk, keep);
    return yellow;
  }
  const bool plain = cellMode && (k == key::kEsc || k == key::kHome || k == key::kEnd ||
                                  k == key::kPgUp || k == key::kPgDn);
  return plain ? windowAttr : -1;
}

}  // namespace

FieldEditor::FieldEditor(int column, int row, int width, const std::string& initialText,
                         bool upDownEnds, FieldOptions& options)
    : column_(column),
      row_(row),
      cellMode_(options.cellMode),
      keys_(FieldKeys(upDownEnds, options.cellMode)),
      options_(options),
      line_(StartLine(initialText, width)) {
  result_.text = line_.text;
}

// One key on the field.
bool FieldEditor::OnEvent(const KeyCode& k) {
  const KeyEffect effect = PressKey(line_, k, keys_);
  if (effect == KeyEffect::Typed && options_.clearMessageRow) {
    clearRow_ = true;
    options_.clearMessageRow = false;
  }
  if (effect == KeyEffect::Typed || effect == KeyEffect::Edited) result_.changed = true;
  if (effect == KeyEffect::Ends) {
    result_.exitKey = k.ch != 0 ? k.ch : k.scan;
    result_.special = k.ch == 0 || k.ch == key::kTab || k.ch == key::kEsc;
    if (result_.exitKey == key::kEsc) options_.cellMode = false;
    done = true;
  }
  result_.text = line_.text;
  return true;
}

// The field in its editing colours, or, once ended, in the colours it is left in.
void FieldEditor::Draw(Toolkit& tk) {
  const uint8_t kept = TextAttr(tk);
  if (clearRow_) ClearMessageRow(tk, options_.windowAttr);
  clearRow_ = false;
  const int attr = done ? EndingAttr(tk, result_, cellMode_, options_.windowAttr) : -1;
  DrawField(tk, column_, row_, line_, attr < 0 ? kFieldAttr : static_cast<uint8_t>(attr));
  SetTextAttr(tk, kept);
}

// Edit a field until an ending key.
FieldEdit EditField(Toolkit& tk, int column, int row, int width, const std::string& initialText,
                    bool upDownEnds, FieldOptions& options) {
  FieldEditor field(column, row, width, initialText, upDownEnds, options);
  RunModal(tk, field);
  return field.Result();
}

}  // namespace vlt
