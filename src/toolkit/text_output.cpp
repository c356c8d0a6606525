// Text output inside the current window, as a text-mode window does it:
// characters go at the cursor in the current attribute; carriage return goes
// to column 1, line feed down a row, backspace back a column, bell rings;
// writing past the right edge wraps to the next row and moving below the
// bottom row scrolls the window up. Nothing is written outside the window.
// Record text (part numbers, manufacturers) is written as glyphs instead, so
// a control byte stored in a file shows as its code page 437 character.
#include "toolkit/screen_layer.h"
#include "toolkit/windows.h"

namespace vlt {

// The current window's inner width and height.
int WindowWidth(const Toolkit& tk) { return tk.cur.x2 - tk.cur.x1 + 1; }
int WindowHeight(const Toolkit& tk) { return tk.cur.y2 - tk.cur.y1 + 1; }

static bool WindowEmpty(const Toolkit& tk) { return WindowWidth(tk) < 1 || WindowHeight(tk) < 1; }

static bool InWindow(const Toolkit& tk, int col, int row) {
  return col >= 1 && col <= WindowWidth(tk) && row >= 1 && row <= WindowHeight(tk);
}

// Write one cell at a window position when it lies inside the window.
static void PutWindowCell(Toolkit& tk, int col, int row, Cell c) {
  if (InWindow(tk, col, row)) PutCell(tk.pf->screen, tk.cur.x1 + col - 1, tk.cur.y1 + row - 1, c);
}

// Move every row of the window up by one and blank the bottom row.
static void ScrollUp(Toolkit& tk) {
  Screen& s = tk.pf->screen;
  for (int r = tk.cur.y1; r < tk.cur.y2; ++r)
    for (int c = tk.cur.x1; c <= tk.cur.x2; ++c) PutCell(s, c, r, GetCell(s, c, r + 1));
  for (int c = tk.cur.x1; c <= tk.cur.x2; ++c) PutCell(s, c, tk.cur.y2, Cell{' ', tk.cur.attr});
}

// Down one row, scrolling at the bottom.
static void LineFeed(Toolkit& tk) {
  if (tk.cur.row < WindowHeight(tk)) {
    ++tk.cur.row;
  } else {
    ScrollUp(tk);
  }
}

// Write one character as its glyph at the cursor and step on, wrapping at the
// right edge; the screen cursor is not synced.
static void EmitGlyph(Toolkit& tk, uint8_t ch) {
  if (WindowEmpty(tk)) return;
  PutWindowCell(tk, tk.cur.col, tk.cur.row, Cell{ch, tk.cur.attr});
  if (++tk.cur.col > WindowWidth(tk)) {
    tk.cur.col = 1;
    LineFeed(tk);
  }
}

// Write one character or act on a control character; the screen cursor is not synced.
static void Emit(Toolkit& tk, uint8_t ch) {
  if (WindowEmpty(tk)) return;
  switch (ch) {
    case 7:
      tk.pf->console->Bell();
      return;
    case 8:
      if (tk.cur.col > 1) --tk.cur.col;
      return;
    case 10:
      LineFeed(tk);
      return;
    case 13:
      tk.cur.col = 1;
      return;
    default:
      EmitGlyph(tk, ch);
  }
}

// Move the cursor inside the window; a position outside it is ignored.
void GotoXY(Toolkit& tk, int col, int row) {
  if (InWindow(tk, col, row)) {
    tk.cur.col = col;
    tk.cur.row = row;
  }
  SyncCursor(tk);
}

int WhereX(const Toolkit& tk) { return tk.cur.col; }
int WhereY(const Toolkit& tk) { return tk.cur.row; }

// Write text at the cursor.
void Write(Toolkit& tk, const std::string& text) {
  for (unsigned char ch : text) Emit(tk, ch);
  SyncCursor(tk);
}

// Write text at the cursor with every byte as its glyph, control bytes included.
void WriteGlyphs(Toolkit& tk, const std::string& text) {
  for (unsigned char ch : text) EmitGlyph(tk, ch);
  SyncCursor(tk);
}

// Write one character at the cursor.
void WriteChar(Toolkit& tk, uint8_t ch) {
  Emit(tk, ch);
  SyncCursor(tk);
}

// Write text and end the line.
void WriteLn(Toolkit& tk, const std::string& text) { Write(tk, text + "\r\n"); }

// Write text from a window position.
void WriteAt(Toolkit& tk, int col, int row, const std::string& text) {
  GotoXY(tk, col, row);
  Write(tk, text);
}

// Write one character count times at the cursor.
void WriteRun(Toolkit& tk, uint8_t ch, int count) {
  for (int i = 0; i < count; ++i) Emit(tk, ch);
  SyncCursor(tk);
}

// Blank the window in the current attribute; cursor to its top-left cell.
void ClrScr(Toolkit& tk) {
  for (int r = 1; r <= WindowHeight(tk); ++r) PutRun(tk, 1, r, ' ', tk.cur.attr, WindowWidth(tk));
  tk.cur.col = 1;
  tk.cur.row = 1;
  SyncCursor(tk);
}

// Blank from the cursor to the window's right edge; the cursor stays.
void ClrEol(Toolkit& tk) {
  PutRun(tk, tk.cur.col, tk.cur.row, ' ', tk.cur.attr, WindowWidth(tk) - tk.cur.col + 1);
  SyncCursor(tk);
}

// Make the whole screen the current window, cursor to its top-left cell.
void FullScreenWindow(Toolkit& tk) {
  tk.cur.x1 = 1, tk.cur.y1 = 1, tk.cur.x2 = kScreenCols, tk.cur.y2 = kScreenRows;
  tk.cur.col = 1, tk.cur.row = 1;
  SyncCursor(tk);
}

// A run of one character in one attribute, without moving the cursor.
void PutRun(Toolkit& tk, int col, int row, uint8_t ch, uint8_t attr, int count) {
  for (int i = 0; i < count; ++i) PutWindowCell(tk, col + i, row, Cell{ch, attr});
}

// A string in one attribute, without moving the cursor.
void PutText(Toolkit& tk, int col, int row, const std::string& text, uint8_t attr) {
  for (size_t i = 0; i < text.size(); ++i)
    PutWindowCell(tk, col + static_cast<int>(i), row, Cell{static_cast<uint8_t>(text[i]), attr});
}

// Blank a stretch of a row in the current attribute, the cursor left at its start.
void EraseLineAfterCursor(Toolkit& tk, int column, int row, int lastColumn) {
  GotoXY(tk, column, row);
  const int last = lastColumn == 0 ? kScreenCols : lastColumn;
  PutRun(tk, column, row, ' ', tk.cur.attr, last - column + 1);
  GotoXY(tk, column, row);
}

}  // namespace vlt
