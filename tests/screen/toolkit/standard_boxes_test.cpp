// The standard boxes: their texts at their screen positions, their endings
// (key-wait, timed, question, open, progress) and what they leave behind.
#include <functional>

#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

// These boxes have closed by the time most calls return, so the screen has to be caught while they
// are up: the console copies it at each key read and at each pause, and the tests look at those
// copies. The pattern makes a cell that was not put back differ from a blank.
struct StandardBoxesTest : ToolkitTest {
  StandardBoxesTest() {
    Pattern();
    con.snapshotOnRead = true;
    con.snapshotOnPause = true;
  }
};

// Positions are screen columns and rows counted from 1, not positions inside a box.
struct Text {
  int col, row;
  std::string text;
};

::testing::AssertionResult ShowsAll(const Screen& s, const std::vector<Text>& texts) {
  // Stops at the first text that does not match and passes on its message; an empty list succeeds.
  for (const Text& t : texts) {
    auto r = ShowsAt(s, t.col, t.row, t.text);
    if (!r) return r;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(StandardBoxesTest, KeyWaitAndTimedBoxesShowTheirTextsAndCloseThemselves) {
  struct Case {
    const char* name;
    std::function<void(Toolkit&)> show;
    std::vector<Text> texts;
    std::vector<int> pauses;  // window sound off: only the bell's tone and the box's own
    // Compared with whether the key queue is empty after the call, so it says both that the box
    // took its key and that a timed box took none.
    bool waitsForKey;
  };
  // 46 line characters match the 46 characters of the message between the two side bars, so all
  // three rows of the frame are 48 cells wide, columns 17 to 64.
  const std::string rule(46, '\xC4');
  const Case cases[] = {
      {"no data", ShowNoData,
       {{31, 10, " I/O INFORMATION "},
        {26, 12, " No data, records are empty "},
        {26, 13, std::string(28, ' ')},
        {26, 14, "        Hit any key...      "}},
       {25}, true},
      {"no data left", ShowNoDataLeft,
       {{17, 14, "\xDA" + rule + "\xBF"},
        {17, 15, "\xB3 No data left in list;  editing session ended \xB3"},
        {17, 16, "\xC0" + rule + "\xD9"},
        {14, 17, std::string(21, ' ') + "Hit any key..."}},
       {25}, true},
      {"file read", ShowFileReadAndClosed,
       {{33, 12, " I/O INFORMATION "}, {30, 14, " File read and closed "}},
       {600}, false},
      {"file created", ShowFileCreatedAndClosed,
       {{33, 12, " I/O INFORMATION "}, {29, 14, " File created and closed "}},
       {700}, false},
      {"access failed", ShowAccessFailed,
       {{29, 11, "\xC9" + std::string(22, '\xCD') + "\xBB"},
        {30, 13, "   ACCESS  PASSWORD   "},
        {30, 14, "        FAILED        "}},
       {1500}, false},
  };
  // A copy, not a reference: s() goes on changing while this one keeps the screen as it was before
  // any box.
  const Screen before = s();
  for (const Case& c : cases) {
    // All recordings must start empty for each case, because the choice of snapshot below depends
    // on whether this box read a key.
    con.snapshots.clear();
    con.pauseSnapshots.clear();
    con.pauses.clear();
    // Queued for the timed boxes too, to show that they leave it alone.
    con.Type("x");
    c.show(tk);
    // A key-wait box also pauses for its bell, so a read snapshot is preferred when there is one;
    // a timed box has only pause snapshots.
    const Screen& shown = con.snapshots.empty() ? con.pauseSnapshots.back() : con.snapshots.back();
    EXPECT_TRUE(ShowsAll(shown, c.texts)) << c.name;
    EXPECT_TRUE(CursorHidden(shown)) << c.name;
    EXPECT_EQ(c.pauses, con.pauses) << c.name;
    EXPECT_TRUE(SameCells(before, s())) << c.name;
    EXPECT_FALSE(CursorHidden(s())) << c.name;
    EXPECT_EQ(c.waitsForKey, con.keys.empty()) << c.name;
    // Drops the key that a timed box left, so that the next case again starts with exactly one.
    con.keys.clear();
  }
}

TEST_F(StandardBoxesTest, BlinkingPartsUseTheirOwnColours) {
  // One key is enough: the first box takes it and the second closes by time.
  con.Type("x");
  ShowNoDataLeft(tk);
  // The attribute is 0x80 for blinking, 0x10 for the blue background and 0x0C for light red.
  EXPECT_EQ(0x9C, AttrAt(con.snapshots.back(), 17, 14));  // blinking light red on blue
  EXPECT_EQ(0x1E, AttrAt(con.snapshots.back(), 19, 15));  // the box's own text colour
  ShowAccessFailed(tk);
  // The text starts at column 30 with eight blanks, so FAILED stands at 38 to 43; the blinking run
  // of 8 takes one blank on each side, and the 7 cells before it stay steady.
  EXPECT_TRUE(AttrRun(con.pauseSnapshots.back(), 37, 14, 8, 0xCE));  // blinking yellow on red
  EXPECT_TRUE(AttrRun(con.pauseSnapshots.back(), 30, 14, 7, 0x4E));
}

TEST_F(StandardBoxesTest, QuestionsReturnTheUpperCasedKeyAndLeaveAScanCodeWaiting) {
  struct Case {
    const char* name;
    std::function<uint8_t(Toolkit&)> ask;
    std::vector<Text> texts;
    int bells;
  };
  const Case cases[] = {
      {"file does not exist",
       AskFileDoesNotExist,
       {{33, 12, " I/O INFORMATION "},
        {23, 14, " File does not exist; "},
        {23, 15, " Create it anew?  [DEFAULT = Y]: "}},
       1},
      {"resequence",
       AskResequence,
       {{35, 16, " RESEQUENCE "}, {19, 18, " Resequence Item numbers?  [DEFAULT = Y]:"}},
       0},
      {"match",
       [](Toolkit& t) { return AskMatch(t, false); },
       {{36, 17, " MATCH "},
        {23, 19, "  MATCH found; displayed above."},
        {23, 20, std::string(33, ' ')}},
       0},
      {"match and merge",
       [](Toolkit& t) { return AskMatch(t, true); },
       {{23, 19, "  MATCH found; displayed above."}, {23, 20, "  Merge?  [DEFAULT = N]: "}},
       0},
  };
  const Screen before = s();
  for (const Case& c : cases) {
    con.snapshots.clear();
    // The counter runs on across calls, so it is reset to give the bells of this question alone.
    con.bells = 0;
    con.Type("y");
    EXPECT_EQ('Y', c.ask(tk)) << c.name;
    EXPECT_TRUE(ShowsAll(con.snapshots.back(), c.texts)) << c.name;
    EXPECT_EQ(c.bells, con.bells) << c.name;
    EXPECT_TRUE(SameCells(before, s())) << c.name;
    // An extended key answers 0 and is read whole: the next reader gets the next key,
    // not its scan code (F1 ";", F2 "<", Up "H").
    for (uint8_t scan : {key::kF1, key::kF2, key::kUp}) {
      con.Ext(scan);
      con.Key('a');
      EXPECT_EQ(0, c.ask(tk)) << c.name << " " << int(scan);
      EXPECT_EQ('a', ReadKeyCode(tk)) << c.name << " " << int(scan);
    }
  }
}

TEST_F(StandardBoxesTest, ABoxWritesItsRowsInTheirColoursAndCanReadAWholeKey) {
  // Column 10, row 5, 40 wide and 7 high in scheme 5: the inside starts at (11,6), so the three
  // rows of text land on rows 6, 7 and 8.
  const WindowSpec box{10, 5, 40, 7, 5, " BOX ", 0};
  const Screen before = s();
  con.Type("n");
  EXPECT_EQ('N', ShowBox(tk, box, {"", {" yellow", 14}, " plain"}, kWholeKeyQuestionBox));
  const Screen shown = con.snapshots.back();
  EXPECT_TRUE(ShowsAt(shown, 11, 7, " yellow"));
  EXPECT_TRUE(ShowsAt(shown, 11, 8, " plain"));
  // Guards the next checks: if the box's own text were yellow, a yellow row would prove nothing.
  ASSERT_NE(0x0E, AttrAt(shown, 12, 8) & 0x0F) << "the box's own text is not yellow";
  EXPECT_EQ(0x0E, AttrAt(shown, 12, 7) & 0x0F) << "the coloured row in yellow";
  // Column 20 of the empty first row holds the box's plain fill; equal attributes show that yellow
  // did not carry over to the row after it.
  EXPECT_EQ(AttrAt(shown, 20, 6), AttrAt(shown, 12, 8)) << "the next row in the box's colour";
  EXPECT_FALSE(CursorHidden(shown)) << "a question keeps the cursor";
  EXPECT_TRUE(SameCells(before, s()));

  con.Ext(key::kF2);
  con.Key('a');
  // This ending hands back the scan code of an extended key, where the ready-made questions answer
  // 0.
  EXPECT_EQ(key::kF2, ShowBox(tk, box, {"", " ?"}, kWholeKeyQuestionBox));
  EXPECT_EQ('a', ReadKeyCode(tk)) << "the extended key was read whole";

  con.Key('x');
  // A key-wait returns the key as typed, without capitals. Its prompt goes on the row after the
  // three given ones, row 9, indented by 2, so its first letter is at column 13.
  EXPECT_EQ('x', ShowBox(tk, box, {"", " done", ""}, KeyWait(2, 14)));
  EXPECT_TRUE(ShowsAt(con.snapshots.back(), 11, 9, "  Hit any key..."));
  EXPECT_EQ(0x0E, AttrAt(con.snapshots.back(), 13, 9) & 0x0F) << "Hit any key... in yellow";
  EXPECT_TRUE(SameCells(before, s()));
}

TEST_F(StandardBoxesTest, OpenAndProgressBoxesStayOpenForTheCaller) {
  struct Case {
    const char* name;
    std::function<void(Toolkit&)> open;
    // Both corners are inclusive. The writing box grows with the name and stays centred: columns
    // 28 to 53 for A.DAT, but 22 to 59 for the 34-character path, whose inner width of 36 is the
    // name plus 2.
    int x1, y1, x2, y2;
    std::vector<Text> texts;
    int cursorCol, cursorRow;  // 0: hidden
  };
  const Case cases[] = {
      {"command parsing error", [](Toolkit& t) { OpenCommandParsingError(t, false); },
       16, 9, 64, 15, {{29, 9, " COMMAND PARSING ERROR "}}, 17, 10},
      {"tall command parsing error", [](Toolkit& t) { OpenCommandParsingError(t, true); },
       16, 9, 64, 18, {{29, 9, " COMMAND PARSING ERROR "}}, 17, 10},
      {"part number match", OpenPartNumberMatch, 22, 11, 58, 20,
       {{28, 11, " PART NUMBER MATCH FOUND "}}, 23, 12},
      {"output file prompt", OpenOutputFilePrompt, 13, 17, 68, 21,
       {{31, 17, " Output File Prompt "}, {14, 19, " >"}}, 16, 19},
      {"reading", OpenReadingBox, 33, 12, 49, 16, {{34, 14, "  Reading...   "}}, 0, 0},
      {"writing, short name", [](Toolkit& t) { OpenWritingToDiskBox(t, "A.DAT"); },
       28, 12, 53, 17, {{29, 14, "  Writing to disk...  "}}, 0, 0},
      {"writing, long name",
       [](Toolkit& t) { OpenWritingToDiskBox(t, "C:\\WORK\\PROJECTS\\BOARD1\\SUPPLY.DAT"); },
       22, 12, 59, 17, {{23, 14, "  Writing to disk..."}}, 0, 0},
  };
  for (const Case& c : cases) {
    con.pauses.clear();
    c.open(tk);
    EXPECT_EQ(1, WindowDepth(tk)) << c.name;
    // Codes 201 and 188 are the double-line top left and bottom right corners, so the two checks
    // fix the box's size and show it as the active window.
    EXPECT_EQ(201, GetCell(s(), c.x1, c.y1).ch) << c.name;
    EXPECT_EQ(188, GetCell(s(), c.x2, c.y2).ch) << c.name;
    EXPECT_TRUE(ShowsAll(s(), c.texts)) << c.name;
    if (c.cursorCol == 0) {
      EXPECT_TRUE(CursorHidden(s())) << c.name;
    } else {
      EXPECT_FALSE(CursorHidden(s())) << c.name;
      EXPECT_EQ(c.cursorCol, s().cursorCol) << c.name;
      EXPECT_EQ(c.cursorRow, s().cursorRow) << c.name;
    }
    // The box belongs to the caller, who must close it; left open, it would make the next case's
    // depth 2.
    CloseWindow(tk);
  }
}

TEST_F(StandardBoxesTest, WritingBoxPausesASecondBeforeTheCallerGoesOn) {
  OpenWritingToDiskBox(tk, "X.DAT");
  EXPECT_EQ(std::vector<int>{1000}, con.pauses);
  CloseWindow(tk);
}

TEST_F(StandardBoxesTest, HitAnyKeyClosesWhicheverWindowIsOnTop) {
  OpenWindow(tk, 10, 5, 40, 10, 5, " BOX ", 0);
  // Taken while the first window is on top, so the later comparison also covers its frame turning
  // active again.
  const Screen withBox = s();
  OpenWindow(tk, 15, 8, 20, 5, 23, "", 0);
  con.Ext(key::kPgDn);
  EXPECT_EQ(key::kPgDn, HitAnyKey(tk, 2));  // an extended key is read whole
  EXPECT_EQ(1, WindowDepth(tk));
  EXPECT_TRUE(SameCells(withBox, s()));
  // The window is empty with its cursor on inner row 1, screen row 9, yet the prompt is on row 10:
  // it moves to a new line first.
  EXPECT_TRUE(ShowsAt(con.snapshots.back(), 16, 10, "  Hit any key..."));
  CloseWindow(tk);
}

TEST_F(StandardBoxesTest, AbortIsConfirmedOnlyByEsc) {
  // Pairs of character and scan code. The pair {0, 27} has Esc's number as a scan code and must
  // not count as Esc.
  const std::vector<KeyCode> keys = {{27, 0}, {13, 0}, {'y', 0}, {0, 27}, {0, key::kF1}};
  for (const KeyCode& k : keys) {
    con.keys.push_back(k);
    EXPECT_EQ(k.ch == 27, AskAbortProgram(tk)) << int(k.ch) << "/" << int(k.scan);
    // One key decides; nothing more is read or left behind.
    EXPECT_TRUE(con.keys.empty());
    EXPECT_EQ(0, WindowDepth(tk));
  }
  // Snapshots pile up over the loop, so this is the box as the last key found it.
  const Screen& box = con.snapshots.back();
  EXPECT_TRUE(ShowsAll(box, {{23, 15, "           Abort program?"},
                             {23, 16, " Press <ESC> again to abort program"},
                             {23, 17, " or any other key to continue:  >"}}));
  // Eleven blanks from column 23 put the 14 letters of the title at 34 to 47.
  EXPECT_TRUE(AttrRun(box, 34, 15, 14, 0x1F));  // white title line
  EXPECT_TRUE(AttrRun(box, 23, 16, 35, 0x1E));
  // The last row has 33 characters from column 23, ending at 55, so the cursor waits right after
  // the prompt sign.
  EXPECT_EQ(56, box.cursorCol);
}

}  // namespace
}  // namespace vlt::test
