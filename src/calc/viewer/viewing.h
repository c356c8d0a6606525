// One run of the viewer over a list: the list and its file state, the kind's
// screen layout, the page on screen, the mode, and the editor's field bar.
// The viewer reads the keys in viewer mode; in editor mode the editor does,
// and asks for page moves, for viewer mode again, or for the end of viewing.
#pragma once
#include "calc/common/record_columns.h"
#include "calc/context.h"
#include "calc/viewer/page.h"
#include "toolkit/windows.h"

namespace vlt {

constexpr int kBarRow = 21;  // the row of the key bars and the viewer's messages

// What differs between the DataFile viewer and the DataBase viewer.
struct ViewerLayout {
  const RecordColumns& columns;
  int barLastColumn;            // key bars are magenta from column 2 to this one
  const BarItem* viewerBar;
  int viewerBarCount;
  const BarItem* editorBar;
  int editorBarCount;
  int endOfListColumn;          // "  END OF LIST  "
  int interruptedColumn;        // "  VIEW INTERRUPTED  "
};

const ViewerLayout& DataFileViewerLayout();
const ViewerLayout& DataBaseViewerLayout();

// The editor's field bar: one cell of the table, on a data row, in an editable column.
struct FieldBar {
  int row = kFirstDataRow;      // window row 6..19
  RecordNode* record = nullptr; // the record on that row
  int column = 1;               // 1..8 (DataFile) or 1..6 (DataBase); kept for the whole viewing
  bool placeAnew = true;
};

struct Viewing {
  CalcContext& c;
  RecordList& list;
  FileState& file;
  bool isDataBase;
  const ViewerLayout& layout;
  uint8_t windowAttr;           // the Viewing window's text attribute
  Page page;
  bool editing = false;
  FieldBar bar;
};

enum class ViewStep { Go, End };  // after a page or a mode change: go on, or end viewing

// Key bars and messages on the bar row (key_bars.cpp).
void DrawViewerBar(Viewing& v);
void DrawEditorBar(Viewing& v);
// Clears the bar row and writes text in yellow on red at column, then pauses.
void ShowBarMessage(Viewing& v, const char* text, int column, int ms);

// Draws the page from `start` in the window's colours (viewer.cpp).
void DrawViewingPage(Viewing& v, RecordNode* start);
// Moves the page and draws it; false (nothing drawn) when the move is not allowed.
bool MoveViewingPage(Viewing& v, PageMove move);

// The editor (editor.cpp): F2 in the viewer, then the edit loop until a page move or
// the end of viewing.
void EnterEditMode(Viewing& v);
ViewStep RunEditor(Viewing& v);
// Edits cells of the bar record until a key that moves the bar or leaves edit mode
// (edit_bar_cell.cpp).
uint8_t EditBarCell(Viewing& v, RecordNode& record);
// F3: deletes the bar record and draws the page again; End when the list is empty
// (edit_delete.cpp).
ViewStep DeleteBarRecord(Viewing& v);

}  // namespace vlt
