// One page of the viewer: 14 data rows on window rows 6..19, filled from a
// start record along the list's links. The page remembers its start and
// bottom records, how many rows hold records, whether the list ended on it
// (at least one blank row follows the Tail) and whether "  END OF LIST  "
// has been shown for that end. Every move finds the next start by walking at
// most 27 links from the bottom record, or starts at Head or Tail, so no move
// walks the whole list.
#pragma once
#include "calc/common/record_columns.h"
#include "calc/records/records.h"
#include "toolkit/toolkit.h"

namespace vlt {

constexpr int kPageRows = 14;
constexpr int kFirstDataRow = 6;  // window row of data row 1
constexpr int kLastDataRow = kFirstDataRow + kPageRows - 1;

enum class PageMove { Redraw, LineUp, PageUp, LineDown, NextPage, FirstPage, LastPage };

struct Page {
  RecordNode* start = nullptr;
  RecordNode* bottom = nullptr;  // the record on the last filled row
  int filled = 0;                // data rows holding records
  bool atEnd = false;            // the list ended before row 14
  bool endShown = false;         // END OF LIST was shown for the end now on screen
};

// The start record of the page after `move`, or nullptr when the move is not allowed
// while the page shows the end.
RecordNode* MoveStart(const RecordList& list, const Page& page, PageMove move);

// The page from `start`: one record per data row until 14 rows are filled or the list
// ends. A page without the end forgets that END OF LIST was shown.
void FillPage(Page& page, RecordNode* start);

// Draws the page in the current attribute: one record per filled data row, blanks over
// the cells of the rows after the list's end.
void DrawPage(Toolkit& tk, const RecordColumns& t, const Page& page);

// The record on window row `row` of the page, or nullptr for a blank or unknown row.
RecordNode* RecordOnRow(const Page& page, int row);

}  // namespace vlt
