// One run of the viewer over a list, as a widget on the modal loop: the list
// and its file state, the kind's screen layout, the page on screen, the mode
// (viewer or editor), the editor's field bar and the cell being edited. A key
// changes that state and notes in `draw` what it changed on the screen; Draw
// draws it. In viewer mode a key moves the page; in editor mode it goes to the
// cell being edited, and the key that ends the cell moves the bar, moves the
// page under it, deletes its record or goes back to viewer mode.
#pragma once
#include <optional>

#include "calc/common/record_columns.h"
#include "calc/context.h"
#include "calc/viewer/page.h"
#include "toolkit/field_editor.h"
#include "toolkit/widget.h"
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

enum class Sweep { None, Enter, Leave };

// What the keys changed on the screen since the last Draw, in the order Draw draws it
// (END OF LIST comes after the page whenever the page shows the end for the first time).
struct ViewDrawing {
  bool hideCursor = false;  // the viewing began, help was shown, or the bar left its record
  bool opening = false;     // the table, the first page and the viewer bar
  bool bar = false;         // the key bar of the mode
  Sweep sweep = Sweep::None;
  bool page = false;
  bool blankFirstRow = false;  // the list's only record was deleted
  bool interrupted = false;    // "  VIEW INTERRUPTED  "
  bool heldValue = false;      // the bar cell of a refused number shows what its field holds
  bool showCursor = false;     // the bar came onto a record
  bool cell = false;           // the cell being edited
};

struct Viewing : Widget {
  Viewing(Toolkit& tk, const Settings& settings, FileState& file);

  bool OnEvent(const KeyCode& key) override;
  void Draw(Toolkit& tk) override;

  Toolkit& tk;
  const Settings& settings;     // the editor password's switch and hash
  RecordList& list;
  FileState& file;
  bool isDataBase;
  const ViewerLayout& layout;
  uint8_t windowAttr;           // the Viewing window's text attribute
  Page page;
  bool editing = false;
  FieldBar bar;
  FieldOptions cellOptions;            // the options of the cell being edited
  std::optional<FieldEditor> cell;     // the cell being edited (editor mode)
  ViewDrawing draw;
};

// Key bars and messages on the bar row (key_bars.cpp).
void DrawViewerBar(Viewing& v);
void DrawEditorBar(Viewing& v);
// Clears the bar row and writes text in yellow on red at column, then pauses.
void ShowBarMessage(Viewing& v, const char* text, int column, int ms);

// The page after a move, to be drawn; false when the move is not allowed (viewer.cpp).
bool MoveViewingPage(Viewing& v, PageMove move);
// The page from `start`, to be drawn.
void SetViewingPage(Viewing& v, RecordNode* start);
// Draws the page in the window's colours (viewing_draw.cpp).
void DrawViewingPage(Viewing& v);

// The editor (editor.cpp): F2 in the viewer, and a key in editor mode.
void EnterEditMode(Viewing& v);
bool EditorKey(Viewing& v, const KeyCode& key);
// The bar's cells (edit_bar_cell.cpp): opens the cell of the bar column on the bar record;
// after a cell ended, stores its text and acts on its ending key: gives back that key when
// it takes the bar off the record, else 0 with a cell of the record open again.
void OpenCell(Viewing& v);
uint8_t FinishCell(Viewing& v);
// Draws the bar cell with what its field holds (edit_bar_cell.cpp).
void DrawHeldValue(Viewing& v);
// F3: deletes the bar record; the viewing is done when the list is empty (edit_delete.cpp).
void DeleteBarRecord(Viewing& v);
// Blanks data row 1, where the deleted last record stood.
void BlankFirstDataRow(Viewing& v);

}  // namespace vlt
