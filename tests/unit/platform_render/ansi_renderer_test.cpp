// The renderer's output, read back by a small model terminal: every frame must
// leave the terminal showing exactly the Screen (glyphs, styles, cursor), with
// only the changed cells sent and no needless style or cursor command.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/ansi_renderer.h"
#include "platform/cp437.h"

namespace vlt {
namespace {

// A terminal of 80x25 cells that understands what the renderer sends (CUP,
// CUF, ED 2, SGR, cursor show/hide, UTF-8), and fails on anything else or on
// a glyph written past the last column.
struct ModelTerminal {
  struct Glyph {
    char32_t u = U' ';
    TextStyle style;
  };
  Glyph cells[kScreenRows][kScreenCols];
  // Positions count from 1, as in the CUP command. After a glyph in column 80, col is 81; that is
  // legal until another glyph is written there.
  int row = 1, col = 1;
  bool cursorShown = true;
  TextStyle style;

  // The added ";" closes the last parameter, so "0;37;40" yields 0, 37 and 40. Empty params yield
  // a single 0, which is how a terminal reads a bare SGR: a reset.
  void Sgr(const std::string& params) {
    std::vector<int> ps;
    int v = 0;
    for (char c : params + ";") {
      if (c == ';') {
        ps.push_back(v);
        v = 0;
      } else {
        v = v * 10 + (c - '0');
      }
    }
    // Parameters take effect from left to right, so a leading 0 clears the style before the later
    // ones build it up again. Bold, blink and reverse have no other way to be turned off here.
    for (int p : ps) {
      if (p == 0) style = TextStyle{};
      else if (p == 1) style.bold = true;
      else if (p == 5) style.blink = true;
      else if (p == 7) style.reverse = true;
      else if ((p >= 30 && p <= 37) || (p >= 90 && p <= 97)) style.fg = p;
      else if (p >= 40 && p <= 47) style.bg = p;
      else ADD_FAILURE() << "unexpected SGR " << p;
    }
  }

  void Csi(const std::string& params, char final) {
    if (final == 'H') {
      // Omitted parameters count as 1: "" is the home position and "5" is row 5, column 1. For
      // "5;10" std::stoi stops at the semicolon, so the row needs no substring.
      size_t semi = params.find(';');
      row = params.empty() || semi == 0 ? 1 : std::stoi(params);
      col = semi == std::string::npos ? 1 : std::stoi(params.substr(semi + 1));
    } else if (final == 'C') {
      col += params.empty() ? 1 : std::stoi(params);
    } else if (final == 'J' && params == "2") {
      // The clear fills the cells with the style in force and leaves the cursor where it is. A
      // repaint therefore has to send its reset before the clear, or the blanks would keep an old
      // background and Shows would fail.
      for (auto& r : cells)
        for (auto& c : r) c = Glyph{U' ', style};
    } else if (final == 'm') {
      Sgr(params);
    } else if (params == "?25" && (final == 'h' || final == 'l')) {
      cursorShown = final == 'h';
    } else {
      ADD_FAILURE() << "unexpected CSI " << params << final;
    }
  }

  // Takes escape sequences and glyphs in turn, keeping row, col and style between calls, so a
  // frame may rely on what the previous one left. The ASSERT macros return from this function
  // only; the caller goes on and compares whatever was drawn so far.
  void Feed(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size();) {
      auto b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1b) {
        ASSERT_LT(i + 1, bytes.size());
        ASSERT_EQ(bytes[i + 1], '[');
        // A CSI sequence ends at the first byte from 0x40 to 0x7E. In "\x1b[5;10H" the scan stops
        // at "H", leaving "5;10" as the parameters.
        size_t j = i + 2;
        while (j < bytes.size() && (bytes[j] < 0x40 || bytes[j] > 0x7e)) ++j;
        ASSERT_LT(j, bytes.size());
        Csi(bytes.substr(i + 2, j - i - 2), bytes[j]);
        i = j + 1;
        continue;
      }
      size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
      // four bytes. E2 96 91 starts as 2, becomes 0x96 with the second byte and 0x2591 with the
      // third.
      char32_t u = len == 1 ? b : b & (0x3F >> (len - 1));
      for (size_t k = 1; k < len; ++k) u = (u << 6) | (bytes[i + k] & 0x3F);
      i += len;
      // The bounds are checked when a glyph is written, not when the cursor moves. The model never
      // wraps, so a renderer that counted on wrapping after column 80 would fail here.
      ASSERT_TRUE(row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols)
          << "glyph written at row " << row << " column " << col;
      cells[row - 1][col - 1] = Glyph{u, style};
      ++col;
    }
  }

  // True when the terminal shows s as depth and video mode say it must look.
  ::testing::AssertionResult Shows(const Screen& s, ColourDepth depth) const {
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenCols; ++c) {
        Cell cell = s.cells[r - 1][c - 1];
        // Where the terminal style cannot hide text by itself, as in monochrome, invisible text
        // must arrive as spaces. Black on black in 16 colours is still expected as the real glyph.
        char32_t want = InvisibleOn(cell.attr, depth, s.videoMode) ? U' ' : Cp437ToUnicode(cell.ch);
        const Glyph& g = cells[r - 1][c - 1];
        if (g.u != want || !(g.style == StyleOf(cell.attr, depth, s.videoMode)))
          return ::testing::AssertionFailure() << "cell at column " << c << " row " << r << " differs";
      }
    }
    // One flag means shown and the other hidden, so equal values are the mismatch.
    if (cursorShown == CursorHidden(s)) return ::testing::AssertionFailure() << "cursor visibility";
    // The position is compared even while the cursor is hidden, so each frame has to put it back
    // after drawing.
    if (row != s.cursorRow || col != s.cursorCol)
      return ::testing::AssertionFailure() << "cursor at " << col << "," << row;
    return ::testing::AssertionSuccess();
  }
};

// The state in st records what the terminal already shows, so one RenderState must stay with one
// terminal. A fresh one leads to a full repaint.
std::string Render(const Screen& s, RenderState& st, ColourDepth depth = ColourDepth::k16) {
  std::string out;
  RenderFrame(s, depth, st, out);
  return out;
}

TEST(AnsiRenderer, EveryFrameLeavesTheTerminalShowingTheScreen) {
  const uint8_t attrs[] = {0x07, 0x1E, 0x1F, 0x70, 0x4F, 0x0F, 0x8E, 0x00, 0x3B, 0x78, 0xF0};
  for (ColourDepth depth : {ColourDepth::k16, ColourDepth::k8, ColourDepth::kMono}) {
    // The fixed seed makes a failure repeatable and gives every colour depth the same series of
    // frames. Screen, state and terminal live through all 300 frames, so a cell wrongly skipped in
    // one frame stays wrong and is caught.
    std::mt19937 rng(7);
    Screen s;
    RenderState st;
    ModelTerminal term;
    for (int frame = 0; frame < 300; ++frame) {
      int changes = static_cast<int>(rng() % 40);
      for (int i = 0; i < changes; ++i) {
        Cell c{static_cast<uint8_t>(rng() % 256), attrs[rng() % std::size(attrs)]};
        PutCell(s, 1 + static_cast<int>(rng() % 80), 1 + static_cast<int>(rng() % 25), c);
      }
      if (frame % 7 == 0) {  // a window: a run of rows in one attribute
        // The ranges keep the window on the screen: x is at most 60 and the last column x + 20, so
        // 80; y is at most 20 and the last row y + 4, so 24.
        int x = 1 + static_cast<int>(rng() % 60), y = 1 + static_cast<int>(rng() % 20);
        for (int r = y; r < y + 5; ++r)
          for (int c = x; c < x + 21; ++c) PutCell(s, c, r, {static_cast<uint8_t>('A' + c % 26), 0x1F});
      }
      s.cursorCol = 1 + static_cast<int>(rng() % 80);
      s.cursorRow = 1 + static_cast<int>(rng() % 25);
      s.cursorStart = rng() % 3 == 0 ? 0x20 : 6;
      // From frame 201 on the mode is 7, which changes the look of cells whose character and
      // attribute did not change. Those must be sent again too.
      s.videoMode = frame > 200 ? 7 : 3;
      term.Feed(Render(s, st, depth));
      ASSERT_TRUE(term.Shows(s, depth)) << "frame " << frame << " depth " << static_cast<int>(depth);
    }
  }
}

// From a known picture, each step changes the screen and must send exactly these bytes.
TEST(AnsiRenderer, SendsOnlyWhatChanged) {
  Screen s;
  s.cursorStart = 0x20;
  RenderState st;
  std::string first = Render(s, st);
  EXPECT_EQ(first.substr(0, 11), "\x1b[0m\x1b[H\x1b[2J");  // a repaint starts from a clear terminal
  struct Step {
    const char* what;
    void (*change)(Screen&);
    std::string bytes;
  };
  // The steps share s and st and depend on their order: the expected bytes of each assume the
  // style and cursor position left by the one before.
  const Step steps[] = {
      {"nothing changed", [](Screen&) {}, ""},
      // The terminal's cursor goes back to the program's (hidden) cursor at 1,1 after every frame.
      {"one cell", [](Screen& t) { PutCell(t, 10, 5, {'A', 0x07}); }, "\x1b[5;10HA\x1b[H"},
      {"the next cell in a new colour, then two cells on", [](Screen& t) {
         // After B the cursor stands at column 12, so C at column 14 needs a move of two. The
         // style is already right for C and is not sent again.
         PutCell(t, 11, 5, {'B', 0x1E}); PutCell(t, 14, 5, {'C', 0x1E});
       }, "\x1b[5;11H\x1b[93;44mB\x1b[2CC\x1b[H"},
      {"a cell between in another style is skipped", [](Screen& t) {
         // Column 17 still holds a grey on black blank. Passing over it takes three bytes, while
         // rewriting it would need two style changes.
         PutCell(t, 15, 5, {'x', 0x1E}); PutCell(t, 16, 5, {'y', 0x1E}); PutCell(t, 18, 5, {'z', 0x1E});
       }, "\x1b[5;15Hxy\x1b[Cz\x1b[H"},
      {"a cell between in the current style is rewritten", [](Screen& t) {
         // The unchanged y at column 16 has the current style, so rewriting it costs one byte
         // against three for a cursor move.
         PutCell(t, 15, 5, {'p', 0x1E}); PutCell(t, 17, 5, {'q', 0x1E});
       }, "\x1b[5;15Hpyq\x1b[H"},
      {"back to grey on black", [](Screen& t) { PutCell(t, 1, 1, {'D', 0x07}); }, "\x1b[37;40mD\x1b[H"},
      {"blink then no blink", [](Screen& t) {
         // Grey on black is already set, so E adds only the blink. Clearing the blink takes a
         // reset, which also loses the colours, so F has to send 37 and 40 again.
         PutCell(t, 1, 2, {'E', 0x87}); PutCell(t, 2, 2, {'F', 0x07});
       }, "\x1b[2H\x1b[5mE\x1b[0;37;40mF\x1b[H"},
      {"the last column", [](Screen& t) { PutCell(t, 80, 3, {'G', 0x07}); PutCell(t, 1, 4, {'H', 0x07}); },
       "\x1b[3;80HG\x1b[4HH\x1b[H"},
      {"cursor shown", [](Screen& t) { t.cursorStart = 6; t.cursorCol = 4; t.cursorRow = 3; },
       "\x1b[3;4H\x1b[?25h"},
      {"cursor moved", [](Screen& t) { t.cursorCol = 7; }, "\x1b[3;7H"},
      {"a cell beside the cursor", [](Screen& t) { PutCell(t, 7, 3, {'I', 0x07}); }, "I\x1b[3;7H"},
      {"cursor hidden", [](Screen& t) { t.cursorStart = 0x20; }, "\x1b[?25l"},
      {"a hidden cursor still moves", [](Screen& t) { t.cursorCol = 6; t.cursorRow = 8; }, "\x1b[8;6H"},
      {"a cell drawn beside the hidden cursor", [](Screen& t) { PutCell(t, 20, 8, {'J', 0x07}); },
       "\x1b[14CJ\x1b[8;6H"},
      {"shown again where it stands", [](Screen& t) { t.cursorStart = 6; }, "\x1b[?25h"},
  };
  for (const Step& step : steps) {
    step.change(s);
    EXPECT_EQ(Render(s, st), step.bytes) << step.what;
  }
  InvalidateRender(st);
  EXPECT_EQ(Render(s, st).substr(0, 11), "\x1b[0m\x1b[H\x1b[2J");
}

TEST(AnsiRenderer, MapsAttributesToTerminalStyles) {
  struct Row {
    uint8_t attr;
    ColourDepth depth;
    int videoMode;
    const char* sgr;
  };
  // The low four bits select the foreground, bits 4 to 6 the background and bit 7 blink. Thus 0x8C
  // gives 5 for blink, 91 for bright red and 40 for black.
  const Row rows[] = {
      {0x07, ColourDepth::k16, 3, "\x1b[0;37;40m"},
      {0x14, ColourDepth::k16, 3, "\x1b[0;31;44m"},   // red on blue: BIOS and ANSI order differ
      {0x36, ColourDepth::k16, 3, "\x1b[0;33;46m"},   // brown on cyan
      {0x1E, ColourDepth::k16, 3, "\x1b[0;93;44m"},   // yellow: bright brown
      {0x09, ColourDepth::k16, 3, "\x1b[0;94;40m"},
      {0x4F, ColourDepth::k16, 3, "\x1b[0;97;41m"},
      {0x1E, ColourDepth::k8, 3, "\x1b[0;1;33;44m"},  // no bright colours: bold
      {0x8C, ColourDepth::k16, 3, "\x1b[0;5;91;40m"},
      {0x70, ColourDepth::kMono, 3, "\x1b[0;7m"},
      {0x0F, ColourDepth::kMono, 3, "\x1b[0;1m"},
      {0xF0, ColourDepth::kMono, 3, "\x1b[0;5;7m"},
      {0x1E, ColourDepth::kMono, 3, "\x1b[0;1m"},
      {0x07, ColourDepth::kMono, 3, "\x1b[0m"},
      {0x70, ColourDepth::k16, 7, "\x1b[0;7m"},        // video mode 7 is monochrome
      {0x0F, ColourDepth::k16, 7, "\x1b[0;1m"},
  };
  for (const Row& r : rows) {
    std::string out;
    // With no previous style to compare against, the output must start with a reset and spell out
    // the whole style.
    AppendSgr(out, nullptr, StyleOf(r.attr, r.depth, r.videoMode));
    EXPECT_EQ(out, r.sgr) << "attribute " << int(r.attr) << " depth " << int(r.depth);
  }
  EXPECT_TRUE(InvisibleOn(0x00, ColourDepth::kMono, 3));
  EXPECT_TRUE(InvisibleOn(0x88, ColourDepth::k16, 7));
  EXPECT_FALSE(InvisibleOn(0x00, ColourDepth::k16, 3));
}

TEST(AnsiRenderer, ChangesStyleByTheShortestSgr) {
  struct Row {
    uint8_t from, to;
    ColourDepth depth;
    const char* sgr;
  };
  // Colours can replace each other directly, but attributes such as bold and reverse are removed
  // by a reset. In monochrome the reset alone is enough for 0x07, as that is the plain style.
  const Row rows[] = {
      {0x07, 0x07, ColourDepth::k16, ""},
      {0x07, 0x0F, ColourDepth::k16, "\x1b[97m"},
      {0x07, 0x17, ColourDepth::k16, "\x1b[44m"},
      {0x07, 0x0F, ColourDepth::k8, "\x1b[1m"},
      {0x0F, 0x07, ColourDepth::k8, "\x1b[0;37;40m"},  // bold can only be cleared by a reset
      {0x07, 0x70, ColourDepth::kMono, "\x1b[7m"},
      {0x70, 0x07, ColourDepth::kMono, "\x1b[0m"},
  };
  for (const Row& r : rows) {
    std::string out;
    TextStyle from = StyleOf(r.from, r.depth, 3);
    AppendSgr(out, &from, StyleOf(r.to, r.depth, 3));
    EXPECT_EQ(out, r.sgr) << int(r.from) << " to " << int(r.to);
  }
}

}  // namespace
}  // namespace vlt
