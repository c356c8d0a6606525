// The program's text video memory: 80x25 cells of a code page 437 character
// and an attribute byte (bits 0-3 foreground, 4-6 background, 7 blink), the
// cursor position and shape, and the video mode. The toolkit writes here and
// nothing else; a console brings the real terminal up to date from it.
#pragma once
#include <cstdint>
#include <vector>

namespace vlt {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

struct Screen {
  Cell cells[kScreenRows][kScreenCols];
  int cursorCol = 1;  // 1-based screen column of the cursor
  int cursorRow = 1;  // 1-based screen row
  uint8_t cursorStart = 6;  // start line 0x20 hides the cursor
  uint8_t cursorEnd = 7;
  int videoMode = 3;  // 2 = 80-column black and white, 3 = colour, 7 = monochrome
  // Writes to cells outside 80x25 that were refused (a drawing fault; tests check it stays 0).
  int64_t refusedWrites = 0;
};

// Screen coordinates are 1-based; out-of-range cells read as a blank and are not written
// (each such write is counted in refusedWrites).
Cell GetCell(const Screen& s, int col, int row);
void PutCell(Screen& s, int col, int row, Cell c);
void FillScreen(Screen& s, Cell c);
// Copy the rectangle (x1,y1)-(x2,y2) row by row into out, or write it back from in.
void ReadRect(const Screen& s, int x1, int y1, int x2, int y2, std::vector<Cell>& out);
void WriteRect(Screen& s, int x1, int y1, int x2, int y2, const std::vector<Cell>& in);
bool CursorHidden(const Screen& s);

}  // namespace vlt
