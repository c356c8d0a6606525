// F3 in the editor: the bar record leaves the list and the page closes up
// under the bar. When the page's last record was the list's Tail, the page
// starts one record earlier so that the bar row shows the record before it
// (or, on the list's first page, the bar moves up one row to it); otherwise
// the page keeps its start and the records below the bar move up one row.
// Deleting the only record ends the viewing with the No-data-left box.
#include <algorithm>

#include "calc/viewer/viewing.h"
#include "toolkit/boxes.h"

namespace vlt {

void BlankFirstDataRow(Viewing& v) {
  Toolkit& tk = v.tk;
  const uint8_t keep = TextAttr(tk);
  SetTextAttr(tk, v.windowAttr);
  WriteRecordRow(tk, v.layout.columns, kFirstDataRow, nullptr);
  SetTextAttr(tk, keep);
}

void DeleteBarRecord(Viewing& v) {
  RecordNode* gone = v.bar.record;
  Page& page = v.page;
  v.file.isChanged = true;
  if (v.list.head == v.list.tail) {
    DeleteRecord(v.list, gone);  // the list keeps its BlankRecord
    v.file.isEmpty = true;
    v.draw.blankFirstRow = true;
    v.Draw(v.tk);  // the box comes over the blanked row
    ShowNoDataLeft(v.tk);
    v.done = true;
    return;
  }
  RecordNode* start = page.start;
  if (gone == page.bottom && gone == v.list.tail) {
    if (start == v.list.head) --v.bar.row;
    else start = start->prev;
  } else if (gone == start) {
    start = gone->next;
  }
  DeleteRecord(v.list, gone);
  v.file.isEmpty = IsBlank(v.list);
  SetViewingPage(v, start);
  v.bar.row = std::min(v.bar.row, kFirstDataRow + page.filled - 1);
  v.bar.record = RecordOnRow(page, v.bar.row);
}

}  // namespace vlt
