// Text output inside the current window: line ends, wrap at the right edge,
// scrolling at the bottom, clipping, and the screen cursor following along.
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

using TextOutputTest = ToolkitTest;

TEST_F(TextOutputTest, LongTextWrapsAndScrollsWithoutLeavingTheWindow) {
  Pattern();
  const Screen before = s();
  OpenWindow(tk, 10, 5, 12, 5, 8, "", 0);  // inner area 10 x 3 at (11,6)
  Write(tk, "0123456789abcdefghijKLMNOPQRST");
  // Three full rows: the last cell written scrolls the window by one row.
  EXPECT_TRUE(ShowsAt(s(), 11, 6, "abcdefghij"));
  EXPECT_TRUE(ShowsAt(s(), 11, 7, "KLMNOPQRST"));
  EXPECT_TRUE(ShowsAt(s(), 11, 8, "          "));
  EXPECT_EQ(1, WhereX(tk));
  EXPECT_EQ(3, WhereY(tk));
  WriteLn(tk, std::string(200, '#'));
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) {
      const bool inside = c >= 10 && c <= 21 && r >= 5 && r <= 9;
      if (!inside) {
        ASSERT_EQ(GetCell(before, c, r), GetCell(s(), c, r)) << c << "," << r;
      }
    }
}

TEST_F(TextOutputTest, LineEndsBackspaceAndGotoStayInTheWindow) {
  OpenWindow(tk, 10, 5, 22, 6, 8, "", 0);  // inner 20 x 4 at (11,6)
  WriteLn(tk, "first");
  Write(tk, "second\b\bXY");
  EXPECT_TRUE(ShowsAt(s(), 11, 6, "first "));
  EXPECT_TRUE(ShowsAt(s(), 11, 7, "secoXY"));
  GotoXY(tk, 30, 2);  // outside the window: ignored
  EXPECT_EQ(7, WhereX(tk));
  GotoXY(tk, 20, 4);
  EXPECT_EQ(30, s().cursorCol);
  EXPECT_EQ(9, s().cursorRow);
  WriteAt(tk, 3, 3, "mid");
  ClrEol(tk);
  EXPECT_TRUE(ShowsAt(s(), 11, 8, "  mid"));
  EXPECT_EQ(16, s().cursorCol);
  EXPECT_EQ(GetCell(s(), 31, 8).ch, 186);  // the frame is untouched
}

TEST_F(TextOutputTest, EraseLineAfterCursorStopsAtTheWindowEdge) {
  OpenWindow(tk, 1, 1, 80, 12, 3, "", 0);
  Write(tk, std::string(78, 'x'));
  SetTextAttr(tk, 0x12);
  EraseLineAfterCursor(tk, 70, 1, 0);
  EXPECT_TRUE(ShowsAt(s(), 71, 2, std::string(9, ' ') + "\xBA"));
  EXPECT_TRUE(AttrRun(s(), 71, 2, 9, 0x12));
  EXPECT_EQ(70, WhereX(tk));
  EXPECT_EQ(1, WhereY(tk));
}

TEST_F(TextOutputTest, CommandBarKeepsTheAttributeAndColoursKeysAndMeanings) {
  OpenWindow(tk, 1, 1, 80, 10, 3, "", 0);
  const uint8_t attr = TextAttr(tk);
  const BarItem items[] = {{3, "F2", "-Editor"}, {20, "Esc", "-Exit"}};
  DrawCommandBar(tk, 8, items, 2);
  EXPECT_EQ(attr, TextAttr(tk));
  EXPECT_TRUE(ShowsAt(s(), 4, 9, "F2-Editor"));
  EXPECT_TRUE(ShowsAt(s(), 21, 9, "Esc-Exit"));
  EXPECT_TRUE(AttrRun(s(), 2, 9, 3, 0x5A));
  EXPECT_TRUE(AttrRun(s(), 6, 9, 7, 0x5F));
  EXPECT_TRUE(AttrRun(s(), 29, 9, 50, 0x5A));
}

}  // namespace
}  // namespace vlt::test
