// The data editor on the viewer's screen: a field bar, one cell in reverse
// video, moves over the editable columns and up and down the list. Within the
// band (data rows 4..11, window rows 9..16) the bar moves over the page; at
// its edges the page scrolls under the bar while there are records beyond
// it. A bar placed anew goes to the 7th data row, or to the page's last
// record on a shorter page. In editor mode every key goes to the cell being
// edited; the key that ends a cell moves the bar across the record's cells
// (edit_bar_cell.cpp) or off the record, as below.
#include <algorithm>

#include "calc/common/editor_password.h"
#include "calc/viewer/viewing.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr int kBandTop = 9;      // window rows of the band
constexpr int kBandBottom = 16;
constexpr int kPlacedRow = 12;   // the 7th data row

// How many records precede n in its list, counting no further than limit.
int CountBefore(const RecordNode* n, int limit) {
  int k = 0;
  while (k < limit && n->prev != nullptr) n = n->prev, ++k;
  return k;
}

// How many records follow n in its list, counting no further than limit.
int CountAfter(const RecordNode* n, int limit) {
  int k = 0;
  while (k < limit && n->next != nullptr) n = n->next, ++k;
  return k;
}

int LastFilledRow(const Page& page) { return kFirstDataRow + page.filled - 1; }

void PlaceBar(Viewing& v) {
  v.bar.row = std::min(kPlacedRow, LastFilledRow(v.page));
  v.bar.record = RecordOnRow(v.page, v.bar.row);
  v.bar.placeAnew = false;
}

enum class BarAfter { StaysOnRow, PlacedAnew };

// A page move under the bar; nothing when the move is not allowed here. A bar that stays
// on its row takes the record now there, or the page's last one when the row is blank.
void MoveUnderBar(Viewing& v, PageMove move, BarAfter after) {
  if (!MoveViewingPage(v, move)) return;
  if (after == BarAfter::PlacedAnew) {
    v.bar.placeAnew = true;
  } else {
    v.bar.row = std::min(v.bar.row, LastFilledRow(v.page));
    v.bar.record = RecordOnRow(v.page, v.bar.row);
  }
}

// Up: over the page below the band, scrolling at its top while 4 records precede the bar.
void BarUp(Viewing& v) {
  FieldBar& b = v.bar;
  if (b.record->prev == nullptr) return;
  if (b.row <= kBandTop && (CountBefore(b.record, 4) >= 4 || b.row == kFirstDataRow)) {
    MoveUnderBar(v, PageMove::LineUp, BarAfter::StaysOnRow);
    return;
  }
  --b.row;
  b.record = b.record->prev;
}

// Down (and Enter from the last column): over the page above the band, scrolling at its
// bottom while 3 records follow the bar.
void BarDown(Viewing& v) {
  FieldBar& b = v.bar;
  if (b.record->next == nullptr) return;
  if (b.row >= kBandBottom && (CountAfter(b.record, 3) >= 3 || b.row == kLastDataRow)) {
    MoveUnderBar(v, PageMove::LineDown, BarAfter::StaysOnRow);
    return;
  }
  ++b.row;
  b.record = b.record->next;
}

// PgDn: the next page, or one line when the page ends with the Tail; nothing at the end.
void BarPageDown(Viewing& v) {
  if (v.page.atEnd) return;
  if (v.page.bottom == v.list.tail) {
    MoveUnderBar(v, PageMove::LineDown, BarAfter::StaysOnRow);
  } else {
    MoveUnderBar(v, PageMove::NextPage, BarAfter::PlacedAnew);
  }
}

// Acts on a key that moves the bar.
void MoveBar(Viewing& v, uint8_t k) {
  switch (k) {
    case key::kUp: BarUp(v); break;
    case key::kDown: case key::kEnter: BarDown(v); break;
    case key::kPgUp: MoveUnderBar(v, PageMove::PageUp, BarAfter::PlacedAnew); break;
    case key::kPgDn: BarPageDown(v); break;
    case key::kHome: MoveUnderBar(v, PageMove::FirstPage, BarAfter::PlacedAnew); break;
    case key::kEnd: MoveUnderBar(v, PageMove::LastPage, BarAfter::PlacedAnew); break;
    default: break;
  }
}

void LeaveEditMode(Viewing& v) {
  v.editing = false;
  v.draw.bar = true;
  v.draw.sweep = Sweep::Leave;
  MoveViewingPage(v, PageMove::Redraw);
}

// The bar comes onto its record (placed anew when a move asked for it): the cursor
// shows, and the cell of the bar column opens.
void OpenRecord(Viewing& v) {
  if (v.bar.placeAnew) PlaceBar(v);
  v.draw.showCursor = true;
  OpenCell(v);
}

}  // namespace

void EnterEditMode(Viewing& v) {
  if (v.isDataBase && v.settings.passwordOn && !AskEditorPassword(v.tk, v.settings)) {
    MoveViewingPage(v, PageMove::Redraw);
    return;
  }
  v.editing = true;
  v.bar.placeAnew = true;
  v.draw.bar = true;
  v.draw.sweep = Sweep::Enter;
  OpenRecord(v);
}

bool EditorKey(Viewing& v, const KeyCode& k) {
  v.cell->OnEvent(k);
  v.draw.cell = true;
  if (!v.cell->done) return true;
  v.Draw(v.tk);  // the cell as it ended; a box about its text comes over it
  const uint8_t leaving = FinishCell(v);
  if (leaving == 0) return true;
  v.cell.reset();
  v.draw.hideCursor = true;
  if (leaving == key::kEsc || leaving == key::kF2) {
    LeaveEditMode(v);
  } else if (leaving == key::kF3) {
    DeleteBarRecord(v);
  } else {
    MoveBar(v, leaving);
  }
  if (v.editing && !v.done) OpenRecord(v);
  return true;
}

}  // namespace vlt
