// What the viewing draws after each key: what the keys changed, in a fixed
// order (the cursor, the key bar, the editor's sweep, the page, END OF LIST,
// the bar row's messages, the cell being edited). The first time the page
// shows the end, "  END OF LIST  " stands on the bar row for half a second,
// the mode's bar comes back and the keys typed meanwhile are dropped.
#include "calc/viewer/viewing.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"

namespace vlt {

namespace {

constexpr int kEndOfListMs = 500;
constexpr int kInterruptedMs = 350;

void DrawModeBar(Viewing& v) {
  if (v.editing) {
    DrawEditorBar(v);
  } else {
    DrawViewerBar(v);
  }
}

void ShowEndOfList(Viewing& v) {
  ShowBarMessage(v, "  END OF LIST  ", v.layout.endOfListColumn, kEndOfListMs);
  DrawModeBar(v);
  FlushTypeAhead(v.tk);
  v.page.endShown = true;
}

void ShowInterrupted(Viewing& v) {
  ShowBarMessage(v, "  VIEW INTERRUPTED  ", v.layout.interruptedColumn, kInterruptedMs);
}

}  // namespace

void DrawViewingPage(Viewing& v) {
  Toolkit& tk = v.tk;
  const uint8_t keep = TextAttr(tk);
  SetTextAttr(tk, v.windowAttr);
  DrawPage(tk, v.layout.columns, v.page);
  SetTextAttr(tk, keep);
}

void Viewing::Draw(Toolkit& tk) {
  const ViewDrawing d = draw;
  draw = {};
  if (d.hideCursor) HideCursor(tk);
  if (d.opening) {
    DrawColumnTable(tk, layout.columns, 1, kPageRows);
    DrawViewingPage(*this);
    DrawViewerBar(*this);
  }
  if (d.bar) DrawModeBar(*this);
  if (d.sweep == Sweep::Enter) EditEnterSweep(tk);
  if (d.sweep == Sweep::Leave) EditLeaveSweep(tk);
  if (d.page) DrawViewingPage(*this);
  if (page.atEnd && !page.endShown) ShowEndOfList(*this);
  if (d.blankFirstRow) BlankFirstDataRow(*this);
  if (d.interrupted) ShowInterrupted(*this);
  if (d.heldValue) DrawHeldValue(*this);
  if (d.showCursor) ShowCursor(tk);
  if (d.cell && cell) cell->Draw(tk);
}

}  // namespace vlt
