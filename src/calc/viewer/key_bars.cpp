// The viewer's two layouts and what it writes on row 21: the viewer bar, the
// editor bar, and the END OF LIST and VIEW INTERRUPTED messages. A bar leaves
// column 1 blank in the window's colours, is magenta from column 2 to the last
// column of the table, and puts the cursor on column 1 of the first data row.
#include "calc/viewer/viewing.h"
#include "platform/platform.h"

namespace vlt {

namespace {

constexpr BarItem kDataFileViewerBar[] = {
    {5, "F2", "-Editor"}, {17, "PgUp", ""}, {24, "PgDn", ""}, {31, "Home", ""},
    {38, "End", ""},      {44, "", "<"},   {45, "Enter", ">"}, {54, "\x12", ""},
    {58, "Esc", "-Exit"},
};
constexpr BarItem kDataBaseViewerBar[] = {
    {4, "F2", "-Editor"}, {15, "PgUp", ""}, {21, "PgDn", ""}, {27, "Home", ""},
    {33, "End", ""},      {38, "", "<"},   {39, "Enter", ">"}, {47, "\x12", ""},
    {50, "Esc", "-Exit"},
};
constexpr BarItem kDataFileEditorBar[] = {
    {3, "F2", "-Exit"}, {11, "F3", "-Delete"}, {21, "PgUp", ""},    {26, "PgDn", ""},
    {31, "Home", ""},   {36, "End", ""},       {40, "Ins", ""},     {44, "Del", ""},
    {48, "Ctrl", "-"},  {53, "Y", ""},         {55, "Tab", ""},     {59, "Ctrl", "-"},
    {64, "\x1b\x1a", ""}, {67, "\x1b\x12\x1a", ""},
};
constexpr BarItem kDataBaseEditorBar[] = {
    {3, "F2", "-Viewer"}, {13, "F3", "-Delete"}, {23, "PgUp", ""}, {28, "PgDn", ""},
    {33, "Home", ""},     {38, "End", ""},       {42, "Ins", ""},  {46, "Del", ""},
    {50, "Ctrl", "-"},    {55, "Y", ""},         {57, "\x1b\x12\x1a", ""},
};

template <size_t N>
constexpr int Count(const BarItem (&)[N]) {
  return static_cast<int>(N);
}

const ViewerLayout kDataFileLayout{DataFileColumns(), 69,
                                   kDataFileViewerBar, Count(kDataFileViewerBar),
                                   kDataFileEditorBar, Count(kDataFileEditorBar),
                                   29, 26};
const ViewerLayout kDataBaseLayout{DataBaseColumns(), 59,
                                   kDataBaseViewerBar, Count(kDataBaseViewerBar),
                                   kDataBaseEditorBar, Count(kDataBaseEditorBar),
                                   24, 21};

void ClearBarRow(Viewing& v) {
  PutRun(v.tk, 1, kBarRow, ' ', v.windowAttr, WindowWidth(v.tk));
}

void DrawBar(Viewing& v, const BarItem* items, int count) {
  ClearBarRow(v);
  DrawCommandBar(v.tk, kBarRow, 2, v.layout.barLastColumn, items, count);
  GotoXY(v.tk, 1, kFirstDataRow);
}

}  // namespace

const ViewerLayout& DataFileViewerLayout() { return kDataFileLayout; }
const ViewerLayout& DataBaseViewerLayout() { return kDataBaseLayout; }

void DrawViewerBar(Viewing& v) { DrawBar(v, v.layout.viewerBar, v.layout.viewerBarCount); }

void DrawEditorBar(Viewing& v) { DrawBar(v, v.layout.editorBar, v.layout.editorBarCount); }

void ShowBarMessage(Viewing& v, const char* text, int column, int ms) {
  Toolkit& tk = v.tk;
  ClearBarRow(v);
  const uint8_t keep = TextAttr(tk);
  SetColours(tk, 14, 4);
  PutText(tk, column, kBarRow, text, TextAttr(tk));
  SetTextAttr(tk, keep);
  Pause(*v.tk.pf, ms);
}

}  // namespace vlt
