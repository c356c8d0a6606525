// The viewer: pages through a DataFile or the DataBase, 14 records to a page,
// in the Viewing window that the caller opened. In viewer mode it reads the
// keys itself and ignores every key it has no use for; F2 hands the keys to
// the editor on the same screen. The first time the end of the list comes
// into view, "  END OF LIST  " stands on the bar row for half a second and
// the keys typed meanwhile are dropped.
#include "calc/viewer/viewer.h"

#include "calc/common/help.h"
#include "calc/viewer/viewing.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr int kEndOfListMs = 500;
constexpr int kInterruptedMs = 350;
constexpr int kViewerHelpTopic = 16;

void ShowEndOfList(Viewing& v) {
  ShowBarMessage(v, "  END OF LIST  ", v.layout.endOfListColumn, kEndOfListMs);
  if (v.editing) {
    DrawEditorBar(v);
  } else {
    DrawViewerBar(v);
  }
  FlushTypeAhead(v.c.tk);
  v.page.endShown = true;
}

// The page moves of viewer mode (Enter moves as PgDn).
struct KeyMove {
  uint8_t scan;
  PageMove move;
};
constexpr KeyMove kKeyMoves[] = {
    {key::kPgDn, PageMove::NextPage},  {key::kDown, PageMove::LineDown},
    {key::kPgUp, PageMove::PageUp},    {key::kUp, PageMove::LineUp},
    {key::kHome, PageMove::FirstPage}, {key::kEnd, PageMove::LastPage},
    {key::kLeft, PageMove::Redraw},    {key::kRight, PageMove::Redraw},
};

const KeyMove* MoveOfKey(const KeyCode& k) {
  const uint8_t scan = k.ch == key::kEnter ? key::kPgDn : k.ch == 0 ? k.scan : 0;
  for (const KeyMove& m : kKeyMoves)
    if (m.scan == scan) return &m;
  return nullptr;
}

// The next key the viewer acts on; every other key is ignored.
KeyCode ReadViewerKey(Toolkit& tk) {
  for (;;) {
    const KeyCode k = ReadWholeKey(tk);
    if (k.ch == key::kEsc || MoveOfKey(k) != nullptr) return k;
    if (k.ch == 0 && (k.scan == key::kF1 || k.scan == key::kF2)) return k;
  }
}

// One key in viewer mode.
ViewStep ViewerKey(Viewing& v) {
  Toolkit& tk = v.c.tk;
  const KeyCode k = ReadViewerKey(tk);
  if (k.ch == key::kEsc) {
    ShowBarMessage(v, "  VIEW INTERRUPTED  ", v.layout.interruptedColumn, kInterruptedMs);
    return ViewStep::End;
  }
  if (k.scan == key::kF1) {
    ShowHelp(v.c, kViewerHelpTopic);
    HideCursor(tk);
    MoveViewingPage(v, PageMove::Redraw);
  } else if (k.scan == key::kF2) {
    EnterEditMode(v);
  } else {
    MoveViewingPage(v, MoveOfKey(k)->move);
  }
  return ViewStep::Go;
}

const ViewerLayout& LayoutOf(bool isDataBase) {
  return isDataBase ? DataBaseViewerLayout() : DataFileViewerLayout();
}

}  // namespace

void DrawViewingPage(Viewing& v, RecordNode* start) {
  Toolkit& tk = v.c.tk;
  const uint8_t keep = TextAttr(tk);
  SetTextAttr(tk, v.windowAttr);
  DrawPage(tk, v.layout.columns, v.page, start);
  SetTextAttr(tk, keep);
}

bool MoveViewingPage(Viewing& v, PageMove move) {
  RecordNode* start = MoveStart(v.list, v.page, move);
  if (start == nullptr) return false;
  DrawViewingPage(v, start);
  return true;
}

void ViewList(CalcContext& c, FileState& file) {
  RecordList& list = file.list;
  const bool isDataBase = list.kind == FileKind::DataBase;
  Viewing v{c, list, file, isDataBase, LayoutOf(isDataBase), TextAttr(c.tk), {}, false, {}};
  HideCursor(c.tk);
  DrawColumnTable(c.tk, v.layout.columns, 1, kPageRows);
  DrawViewingPage(v, list.head);
  DrawViewerBar(v);
  for (;;) {
    if (v.page.atEnd && !v.page.endShown) ShowEndOfList(v);
    const ViewStep step = v.editing ? RunEditor(v) : ViewerKey(v);
    if (step == ViewStep::End) return;
  }
}

}  // namespace vlt
