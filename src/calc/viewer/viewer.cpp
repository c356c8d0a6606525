// The viewer: pages through a DataFile or the DataBase, 14 records to a page,
// in the Viewing window that the caller opened, as one widget on the modal
// loop. In viewer mode it acts on the page keys and ignores every key it has
// no use for; F2 turns the same screen into the editor. The first time the
// end of the list comes into view, "  END OF LIST  " stands on the bar row
// for half a second and the keys typed meanwhile are dropped.
#include "calc/viewer/viewer.h"

#include "calc/common/help.h"
#include "calc/viewer/viewing.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr int kViewerHelpTopic = 16;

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

// One key in viewer mode; false for a key the viewer has no use for.
bool ViewerKey(Viewing& v, const KeyCode& k) {
  if (k.ch == key::kEsc) {
    v.draw.interrupted = true;
    v.done = true;
  } else if (k.ch == 0 && k.scan == key::kF1) {
    ShowHelp(v.tk, kViewerHelpTopic);  // over the page as the last Draw left it
    v.draw.hideCursor = true;
    MoveViewingPage(v, PageMove::Redraw);
  } else if (k.ch == 0 && k.scan == key::kF2) {
    EnterEditMode(v);
  } else if (const KeyMove* m = MoveOfKey(k)) {
    MoveViewingPage(v, m->move);
  } else {
    return false;
  }
  return true;
}

const ViewerLayout& LayoutOf(bool isDataBase) {
  return isDataBase ? DataBaseViewerLayout() : DataFileViewerLayout();
}

}  // namespace

Viewing::Viewing(Toolkit& toolkit, const Settings& s, FileState& f)
    : tk(toolkit),
      settings(s),
      list(f.list),
      file(f),
      isDataBase(f.list.kind == FileKind::DataBase),
      layout(LayoutOf(isDataBase)),
      windowAttr(TextAttr(toolkit)) {
  FillPage(page, list.head);
  draw.hideCursor = true;
  draw.opening = true;
}

bool Viewing::OnEvent(const KeyCode& k) {
  return editing ? EditorKey(*this, k) : ViewerKey(*this, k);
}

void SetViewingPage(Viewing& v, RecordNode* start) {
  FillPage(v.page, start);
  v.draw.page = true;
}

bool MoveViewingPage(Viewing& v, PageMove move) {
  RecordNode* start = MoveStart(v.list, v.page, move);
  if (start == nullptr) return false;
  SetViewingPage(v, start);
  return true;
}

void ViewList(Toolkit& tk, const Settings& settings, FileState& file) {
  Viewing v(tk, settings, file);
  RunModal(tk, v);
}

}  // namespace vlt
