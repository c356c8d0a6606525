// The data editor on the viewer's screen: a field bar, one cell in reverse
// video, moves over the editable columns and up and down the list. Within the
// band (data rows 4..11, window rows 9..16) the bar moves over the page; at
// its edges the page scrolls under the bar while there are records beyond
// it. A bar placed anew goes to the 7th data row, or to the page's last
// record on a shorter page.
#include <algorithm>

#include "calc/common/editor_password.h"
#include "calc/viewer/viewing.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"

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

// A page move under the bar; false when the move is not allowed here. A bar that stays
// on its row takes the record now there, or the page's last one when the row is blank.
bool MoveUnderBar(Viewing& v, PageMove move, BarAfter after) {
  if (!MoveViewingPage(v, move)) return false;
  if (after == BarAfter::PlacedAnew) {
    v.bar.placeAnew = true;
  } else {
    v.bar.row = std::min(v.bar.row, LastFilledRow(v.page));
    v.bar.record = RecordOnRow(v.page, v.bar.row);
  }
  return true;
}

// Up: over the page below the band, scrolling at its top while 4 records precede the
// bar. True when the page moved.
bool BarUp(Viewing& v) {
  FieldBar& b = v.bar;
  if (b.record->prev == nullptr) return false;
  if (b.row <= kBandTop && (CountBefore(b.record, 4) >= 4 || b.row == kFirstDataRow))
    return MoveUnderBar(v, PageMove::LineUp, BarAfter::StaysOnRow);
  --b.row;
  b.record = b.record->prev;
  return false;
}

// Down (and Enter from the last column): over the page above the band, scrolling at
// its bottom while 3 records follow the bar. True when the page moved.
bool BarDown(Viewing& v) {
  FieldBar& b = v.bar;
  if (b.record->next == nullptr) return false;
  if (b.row >= kBandBottom && (CountAfter(b.record, 3) >= 3 || b.row == kLastDataRow))
    return MoveUnderBar(v, PageMove::LineDown, BarAfter::StaysOnRow);
  ++b.row;
  b.record = b.record->next;
  return false;
}

// PgDn: the next page, or one line when the page ends with the Tail; nothing at the end.
bool BarPageDown(Viewing& v) {
  if (v.page.atEnd) return false;
  if (v.page.bottom == v.list.tail) return MoveUnderBar(v, PageMove::LineDown, BarAfter::StaysOnRow);
  return MoveUnderBar(v, PageMove::NextPage, BarAfter::PlacedAnew);
}

// Acts on a key that moves the bar; true when the page was drawn again.
bool MoveBar(Viewing& v, uint8_t k) {
  switch (k) {
    case key::kUp: return BarUp(v);
    case key::kDown: case key::kEnter: return BarDown(v);
    case key::kPgUp: return MoveUnderBar(v, PageMove::PageUp, BarAfter::PlacedAnew);
    case key::kPgDn: return BarPageDown(v);
    case key::kHome: return MoveUnderBar(v, PageMove::FirstPage, BarAfter::PlacedAnew);
    case key::kEnd: return MoveUnderBar(v, PageMove::LastPage, BarAfter::PlacedAnew);
    default: return false;
  }
}

void LeaveEditMode(Viewing& v) {
  v.editing = false;
  DrawViewerBar(v);
  EditLeaveSweep(v.c.tk);
  MoveViewingPage(v, PageMove::Redraw);
}

}  // namespace

void EnterEditMode(Viewing& v) {
  if (v.isDataBase && v.c.settings.passwordOn && !AskEditorPassword(v.c)) {
    MoveViewingPage(v, PageMove::Redraw);
    return;
  }
  v.editing = true;
  v.bar.placeAnew = true;
  DrawEditorBar(v);
  EditEnterSweep(v.c.tk);
}

ViewStep RunEditor(Viewing& v) {
  for (;;) {
    if (v.bar.placeAnew) PlaceBar(v);
    const uint8_t k = EditBarCell(v, *v.bar.record);
    if (k == key::kEsc || k == key::kF2) {
      LeaveEditMode(v);
      return ViewStep::Go;
    }
    if (k == key::kF3) return DeleteBarRecord(v);
    if (MoveBar(v, k)) return ViewStep::Go;
  }
}

}  // namespace vlt
