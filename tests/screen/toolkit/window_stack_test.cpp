// The window stack: exact restore of the cells beneath, frames turning
// inactive and active, titles cut to the frame, and the output state each
// window brings back when it closes.
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

using WindowStackTest = ToolkitTest;

// The windows overlap and the last covers the whole screen, so each close must bring back what the
// windows below had drawn, not just the background. The copy with one window is taken while that
// window is on top, which makes its active frame part of the comparison.
TEST_F(WindowStackTest, ClosingRestoresEveryCellInAnyOrderOfOpens) {
  Pattern();
  const Screen before = s();
  OpenWindow(tk, 5, 3, 30, 10, 2, " ONE ", 0);
  Write(tk, "text in one");
  const Screen withOne = s();
  OpenWindow(tk, 20, 8, 40, 12, 23, " TWO ", 0);
  OpenWindow(tk, 1, 1, 80, 25, 5, " FULL ", 0);
  WriteLn(tk, "covering everything");
  CloseWindow(tk);
  CloseWindow(tk);
  EXPECT_TRUE(SameCells(withOne, s()));
  CloseWindow(tk);
  EXPECT_TRUE(SameCells(before, s()));
  EXPECT_EQ(0, WindowDepth(tk));
}

TEST_F(WindowStackTest, ClosingRestoresTheMainScreenShadeAndBars) {
  DrawMainScreen(tk);
  const Screen main = s();
  // Each window starts 5 columns right and 3 rows below the one before, so all four overlap, and
  // each has another scheme: 0, 5, 10 and 15.
  for (int i = 0; i < 4; ++i) OpenWindow(tk, 10 + i * 5, 4 + i * 3, 30, 8, i * 5, " W ", 0);
  CloseAllWindows(tk);
  EXPECT_TRUE(SameCells(main, s()));
}

// Closing with nothing open is allowed and leaves the stack pointer null.
TEST_F(WindowStackTest, CloseOnEmptyStackChangesNothing) {
  Pattern();
  const Screen before = s();
  CloseWindow(tk);
  EXPECT_TRUE(SameCells(before, s()));
  EXPECT_EQ(nullptr, tk.top);
}

TEST_F(WindowStackTest, CoveredWindowGetsSingleFrameAndLosesItsTitleColour) {
  OpenWindow(tk, 10, 5, 30, 8, 2, " MAIN MENU ", 0);  // scheme 2: frame 0x1E, title 0x1E
  OpenWindow(tk, 10, 5, 30, 8, 12, " FIRST ", 0);     // scheme 12: frame 0x1F, title 0x1A
  // This window touches no cell of FIRST, which ends at column 39, row 12. The changed frame
  // therefore comes from losing the top place, not from being drawn over.
  OpenWindow(tk, 30, 15, 20, 5, 2, " SECOND ", 0);
  // The covered window's frame is single and its title in the frame attribute.
  EXPECT_EQ(218, GetCell(s(), 10, 5).ch);
  EXPECT_EQ(196, GetCell(s(), 11, 5).ch);
  EXPECT_EQ(179, GetCell(s(), 10, 6).ch);
  EXPECT_EQ(217, GetCell(s(), 39, 12).ch);
  EXPECT_TRUE(ShowsAt(s(), 21, 5, " FIRST "));
  EXPECT_TRUE(AttrRun(s(), 21, 5, 7, 0x1F));
  EXPECT_EQ(201, GetCell(s(), 30, 15).ch);
  CloseWindow(tk);
  EXPECT_EQ(201, GetCell(s(), 10, 5).ch);
  EXPECT_EQ(205, GetCell(s(), 11, 5).ch);
  EXPECT_EQ(186, GetCell(s(), 39, 6).ch);
  EXPECT_EQ(188, GetCell(s(), 39, 12).ch);
  EXPECT_TRUE(AttrRun(s(), 21, 5, 7, 0x1A));
  EXPECT_TRUE(AttrRun(s(), 10, 5, 11, 0x1F));
}

TEST_F(WindowStackTest, TitlesAreCentredAndCutToTheInnerWidth) {
  struct Case {
    int width;
    std::string title, shown;
    int column;
  };
  const Case cases[] = {
      {20, " MENU ", " MENU ", 8},                     // (20 - 6) div 2 + 1 = 8
      {12, " A TITLE TOO LONG ", " A TITLE T", 2},    // cut to 10, starts at column 2
      {3, "XYZ", "X", 2},
  };
  for (const Case& c : cases) {
    OpenWindow(tk, 1, 1, c.width, 4, 8, c.title, 0);
    EXPECT_TRUE(ShowsAt(s(), c.column, 1, c.shown)) << c.title;
    // A title that fills the inner width runs up to the corner (187); a shorter one is followed by
    // the frame's double line (205).
    const bool cut = static_cast<int>(c.shown.size()) == c.width - 2;
    EXPECT_EQ(cut ? 187 : 205, GetCell(s(), c.column + c.shown.size(), 1).ch) << c.title;
    CloseWindow(tk);
  }
  // The inner width of 78 would hold all 70 letters, but a title is kept to 63 characters: (80 -
  // 63) div 2 + 1 = column 9.
  OpenWindow(tk, 1, 1, 80, 4, 8, std::string(70, 'T'), 0);
  EXPECT_EQ(63u, tk.top->title.size());
  EXPECT_TRUE(ShowsAt(s(), 9, 1, std::string(63, 'T')));
  CloseWindow(tk);
}

TEST_F(WindowStackTest, OpenClearsTheInsideAndCloseBringsBackCursorAndAttribute) {
  FullScreenWindow(tk);
  SetTextAttr(tk, 0x4E);
  GotoXY(tk, 7, 9);
  OpenWindow(tk, 20, 5, 22, 6, 22, "", 0);
  EXPECT_EQ(0x1E, TextAttr(tk));  // colour mode: background 1, text 14
  EXPECT_TRUE(AttrRun(s(), 21, 6, 20, 0x1E));
  EXPECT_TRUE(ShowsAt(s(), 21, 9, std::string(20, ' ')));
  EXPECT_EQ(21, s().cursorCol);
  EXPECT_EQ(6, s().cursorRow);
  // Hidden inside the window on purpose, so that the last check shows closing turns the cursor on.
  HideCursor(tk);
  CloseWindow(tk);
  EXPECT_EQ(0x4E, TextAttr(tk));
  EXPECT_EQ(7, s().cursorCol);
  EXPECT_EQ(9, s().cursorRow);
  EXPECT_FALSE(CursorHidden(s()));  // closing shows the cursor again
}

TEST_F(WindowStackTest, OutsideColourModeTheInsideIsTextColourOnBlack) {
  for (int mode : {2, 7}) {
    // Set before opening, since the window takes its text attribute then: scheme 22 gives 0x1E in
    // mode 3 but 0x0E here.
    s().videoMode = mode;
    OpenWindow(tk, 20, 5, 22, 6, 22, " T ", 0);
    EXPECT_EQ(0x0E, TextAttr(tk)) << mode;
    EXPECT_EQ(0x1F, AttrAt(s(), 20, 5)) << mode;  // the frame keeps its background
    CloseWindow(tk);
  }
}

TEST_F(WindowStackTest, TinyWindowsWriteNothingInside) {
  Pattern();
  const Screen before = s();
  // A 2 by 2 window is all frame, with no inner cell. A stray write beyond it would survive the
  // close and show up in the comparison.
  OpenWindow(tk, 40, 10, 2, 2, 8, " LONG TITLE ", 0);
  Write(tk, "nothing fits");
  CloseWindow(tk);
  EXPECT_TRUE(SameCells(before, s()));
}

}  // namespace
}  // namespace vlt::test
