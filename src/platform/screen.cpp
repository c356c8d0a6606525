/*
 * Reads and writes cells by 1-based coordinates; the rectangle calls go through GetCell and
 * PutCell, so an overhanging rectangle is clipped cell by cell.
 */
#include "platform/screen.h"

#include <cstddef>

namespace vlt {

static bool Inside(int col, int row) {
  return col >= 1 && col <= kScreenCols && row >= 1 && row <= kScreenRows;
}

Cell GetCell(const Screen& s, int col, int row) {
  return Inside(col, row) ? s.cells[row - 1][col - 1] : Cell{};
}

void PutCell(Screen& s, int col, int row, Cell c) {
  if (Inside(col, row)) s.cells[row - 1][col - 1] = c;
  else ++s.refusedWrites;
}

void FillScreen(Screen& s, Cell c) {
  for (auto& row : s.cells)
    for (auto& cell : row) cell = c;
}

void ReadRect(const Screen& s, int x1, int y1, int x2, int y2, std::vector<Cell>& out) {
  out.clear();
  // Off-screen cells are pushed as blanks, so out keeps the rectangle's full size.
  for (int r = y1; r <= y2; ++r)
    for (int c = x1; c <= x2; ++c) out.push_back(GetCell(s, c, r));
}

void WriteRect(Screen& s, int x1, int y1, int x2, int y2, const std::vector<Cell>& in) {
  size_t i = 0;
  // A refused cell still uses up its entry of in, which keeps later cells aligned.
  for (int r = y1; r <= y2; ++r)
    for (int c = x1; c <= x2 && i < in.size(); ++c) PutCell(s, c, r, in[i++]);
}

bool CursorHidden(const Screen& s) { return s.cursorStart == 0x20; }

}  // namespace vlt
