// Page moves and page drawing of the viewer.
#include "calc/viewer/page.h"

namespace vlt {

namespace {

// Follows PrevLink n times from node, stopping early at Head.
RecordNode* Back(RecordNode* node, int n) {
  while (n-- > 0 && node->prev != nullptr) node = node->prev;
  return node;
}

// LineDown, NextPage and LastPage do nothing while the page shows the end.
bool AllowedAtEnd(PageMove move) {
  return move != PageMove::LineDown && move != PageMove::NextPage && move != PageMove::LastPage;
}

}  // namespace

RecordNode* MoveStart(const RecordList& list, const Page& page, PageMove move) {
  if (page.atEnd && !AllowedAtEnd(move)) return nullptr;
  const int blank = kPageRows - page.filled;
  RecordNode* bottom = page.bottom;
  switch (move) {
    // Blank rows shorten the walk because bottom then sits higher on the page. With 10 rows
    // filled, blank is 4 and 13 - 4 = 9 links lead from bottom back to the page's own start.
    case PageMove::Redraw: return Back(bottom, 13 - blank);
    case PageMove::LineUp: return Back(bottom, 14 - blank);
    case PageMove::PageUp: return Back(bottom, 27 - blank);
    // Twelve links back from row 14 is the record on row 2, so the page shifts by one line.
    case PageMove::LineDown: return Back(bottom, 12);
    // When a full page ends exactly on the Tail, the new page starts 12 links back: 13 records and
    // one blank row, which sets atEnd.
    case PageMove::NextPage: return bottom->next != nullptr ? bottom->next : Back(bottom, 12);
    case PageMove::FirstPage: return list.head;
    case PageMove::LastPage: return Back(list.tail, 12);
  }
  return nullptr;
}

void FillPage(Page& page, RecordNode* start) {
  page.start = start;
  page.filled = 0;
  for (RecordNode* n = start; n != nullptr && page.filled < kPageRows; n = n->next) {
    page.bottom = n;
    ++page.filled;
  }
  // A list that ends exactly on row 14 doesn't count as ended; one more move down has to bring up
  // a blank row.
  page.atEnd = page.filled < kPageRows;
  if (!page.atEnd) page.endShown = false;
}

void DrawPage(Toolkit& tk, const RecordColumns& t, const Page& page) {
  const RecordNode* n = page.start;
  for (int r = 0; r < kPageRows; ++r) {
    WriteRecordRow(tk, t, kFirstDataRow + r, r < page.filled ? n : nullptr);
    if (r < page.filled) n = n->next;
  }
}

RecordNode* RecordOnRow(const Page& page, int row) {
  const int index = row - kFirstDataRow;
  // Rows past filled are refused here, so the walk below can't run off the Tail.
  if (index < 0 || index >= page.filled) return nullptr;
  RecordNode* n = page.start;
  for (int i = 0; i < index; ++i) n = n->next;
  return n;
}

}  // namespace vlt
