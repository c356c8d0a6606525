// A frame is rendered row by row. Each changed cell is reached from the
// terminal's cursor by the cheapest of: writing it directly (the cursor is
// already there), rewriting the few unchanged cells before it when they carry
// the current style, moving right with CUF, or jumping with CUP. A repaint
// clears the terminal first and writes all 2000 cells. After a cell in the last
// column the cursor position counts as unknown, since terminals differ in
// where they leave it. The cursor is then put at the Screen's cursor and shown,
// or hidden when its start line is 0x20 (a hidden cursor is moved too).
//
// BIOS colours run black, blue, green, cyan, red, magenta, brown, grey; ANSI
// colours have red and blue (and cyan and brown) swapped against that order.
#include "platform/ansi_renderer.h"

#include <algorithm>

#include "platform/cp437.h"

namespace vlt {

namespace {

constexpr int kAnsiOfBios[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool Mono(ColourDepth depth, int videoMode) { return depth == ColourDepth::kMono || videoMode == 7; }

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

void AppendCup(std::string& out, int row, int col) {
  out += "\x1b[";
  if (row != 1 || col != 1) AppendNumber(out, row);
  if (col != 1) {
    out += ';';
    AppendNumber(out, col);
  }
  out += 'H';
}

size_t CupLength(int row, int col) {
  std::string s;
  AppendCup(s, row, col);
  return s.size();
}

size_t CufLength(int n) { return n == 1 ? 3 : 3 + std::to_string(n).size(); }

// The bytes that show cell c.
void AppendGlyph(std::string& out, Cell c, ColourDepth depth, int videoMode) {
  if (InvisibleOn(c.attr, depth, videoMode)) {
    out += ' ';
    return;
  }
  AppendUtf8(out, Cp437ToUnicode(c.ch));
}

size_t GlyphLength(Cell c, ColourDepth depth, int videoMode) {
  std::string s;
  AppendGlyph(s, c, depth, videoMode);
  return s.size();
}

// Moves the terminal's cursor to (row, col) of frame s, by the cheapest means.
void MoveTo(const Screen& s, ColourDepth depth, RenderState& st, int row, int col, std::string& out) {
  if (st.row == row && st.col == col) return;
  size_t best = CupLength(row, col);
  enum { kCup, kCuf, kRewrite } how = kCup;
  if (st.row == row && st.col > 0 && st.col < col) {
    int gap = col - st.col;
    if (CufLength(gap) < best) {
      best = CufLength(gap);
      how = kCuf;
    }
    size_t rewrite = 0;
    for (int c = st.col; c < col && rewrite < best; ++c) {
      Cell cell = s.cells[row - 1][c - 1];
      if (!st.styleKnown || StyleOf(cell.attr, depth, s.videoMode) != st.style) {
        rewrite = best;
        break;
      }
      rewrite += GlyphLength(cell, depth, s.videoMode);
    }
    if (rewrite < best) how = kRewrite;
  }
  if (how == kCup) {
    AppendCup(out, row, col);
  } else if (how == kCuf) {
    out += "\x1b[";
    if (col - st.col != 1) AppendNumber(out, col - st.col);
    out += 'C';
  } else {
    for (int c = st.col; c < col; ++c) AppendGlyph(out, s.cells[row - 1][c - 1], depth, s.videoMode);
  }
  st.row = row;
  st.col = col;
}

// Writes cell (row, col) of s at the terminal's cursor, which stands there.
void WriteCell(const Screen& s, ColourDepth depth, RenderState& st, int row, int col, std::string& out) {
  Cell c = s.cells[row - 1][col - 1];
  TextStyle style = StyleOf(c.attr, depth, s.videoMode);
  if (!st.styleKnown || style != st.style) {
    AppendSgr(out, st.styleKnown ? &st.style : nullptr, style);
    st.style = style;
    st.styleKnown = true;
  }
  AppendGlyph(out, c, depth, s.videoMode);
  st.col = col < kScreenCols ? col + 1 : 0;
  if (st.col == 0) st.row = 0;
}

// Puts the terminal's cursor where the Screen has it, hidden or shown, so a
// terminal (or a screen reader) follows the program; hiding goes before the
// move and showing after it, so no cursor is seen on its way.
void PlaceCursor(const Screen& s, RenderState& st, std::string& out) {
  const bool hidden = CursorHidden(s);
  if (hidden && st.cursorShown != 0) out += "\x1b[?25l";
  int row = std::clamp(s.cursorRow, 1, kScreenRows);
  int col = std::clamp(s.cursorCol, 1, kScreenCols);
  if (st.row != row || st.col != col) AppendCup(out, row, col);
  st.row = row;
  st.col = col;
  if (!hidden && st.cursorShown != 1) out += "\x1b[?25h";
  st.cursorShown = hidden ? 0 : 1;
}

}  // namespace

TextStyle StyleOf(uint8_t attr, ColourDepth depth, int videoMode) {
  TextStyle t;
  t.blink = attr & 0x80;
  if (Mono(depth, videoMode)) {
    t.bold = attr & 0x08;
    t.reverse = (attr & 0x77) == 0x70;
    return t;
  }
  int fg = attr & 15;
  t.bg = 40 + kAnsiOfBios[(attr >> 4) & 7];
  if (fg < 8) {
    t.fg = 30 + kAnsiOfBios[fg];
  } else if (depth == ColourDepth::k16) {
    t.fg = 90 + kAnsiOfBios[fg - 8];
  } else {
    t.fg = 30 + kAnsiOfBios[fg - 8];
    t.bold = true;
  }
  return t;
}

bool InvisibleOn(uint8_t attr, ColourDepth depth, int videoMode) {
  return Mono(depth, videoMode) && (attr & 0x77) == 0;
}

void AppendSgr(std::string& out, const TextStyle* from, const TextStyle& to) {
  std::string parts;
  auto add = [&parts](int n) {
    if (!parts.empty()) parts += ';';
    parts += std::to_string(n);
  };
  bool reset = !from || (from->bold && !to.bold) || (from->blink && !to.blink) ||
               (from->reverse && !to.reverse) || (from->fg != -1 && to.fg == -1) ||
               (from->bg != -1 && to.bg == -1);
  TextStyle base = reset ? TextStyle{} : *from;
  if (reset) add(0);
  if (to.bold && !base.bold) add(1);
  if (to.blink && !base.blink) add(5);
  if (to.reverse && !base.reverse) add(7);
  if (to.fg != base.fg) add(to.fg);
  if (to.bg != base.bg) add(to.bg);
  if (parts.empty()) return;
  out += "\x1b[";
  out += parts;
  out += 'm';
}

void RenderFrame(const Screen& s, ColourDepth depth, RenderState& st, std::string& out) {
  bool repaint = !st.valid || st.last.videoMode != s.videoMode;
  if (repaint) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    st.style = TextStyle{};
    st.styleKnown = true;
    st.row = st.col = 1;
  }
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      if (!repaint && s.cells[r - 1][c - 1] == st.last.cells[r - 1][c - 1]) continue;
      MoveTo(s, depth, st, r, c, out);
      WriteCell(s, depth, st, r, c, out);
    }
  }
  PlaceCursor(s, st, out);
  st.last = s;
  st.valid = true;
}

void InvalidateRender(RenderState& st) {
  st.valid = false;
  st.styleKnown = false;
  st.row = st.col = 0;
  st.cursorShown = -1;
}

}  // namespace vlt
