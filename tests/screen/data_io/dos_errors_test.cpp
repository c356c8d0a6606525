// The DOS error boxes, their Abort/Retry question and the FILE READ ERROR boxes.
#include "calc/data/dos_errors.h"
#include "data_io_fixture.h"
#include "platform/console.h"
#include "toolkit/windows.h"

namespace vlt::test {
namespace {

using DosErrors = DataIoTest;

// column is the left edge of the box and its text starts one column further right; indent moves
// the key prompt right from that text edge.
struct KeyWaitBox {
  int code, column;
  const char* title;
  std::vector<const char*> lines;
  int indent;
};

TEST_F(DosErrors, KeyWaitBoxesShowTheirTextsAtTheCallersRow) {
  const KeyWaitBox boxes[] = {
      {2, 29, " ERROR ", {" Input file not found"}, 5},
      {3, 32, " ERROR ", {" Path not found"}, 1},
      {4, 28, " ERROR ", {" Too many open files,", " Check CONFIG.SYS file", " for files=xx statement"}, 5},
      {5, 29, " ERROR ", {" Not a valid filename"}, 5},
  };
  const int row = 14;
  for (const KeyWaitBox& b : boxes) {
    SCOPED_TRACE(b.code);
    // The console is shared by all passes, so what the previous box left must go, or its screen
    // and its bell would count for this one.
    con.snapshots.clear();
    con.tones.clear();
    con.Key('R');  // any key closes the box; R is no Retry here
    // Starts as the opposite of the expected answer, so the call itself must have set it.
    bool retry = true;
    ASSERT_TRUE(
        Call([&](CalcContext& c) { retry = ReportDosError(c.tk, kDosErrors, b.code, row); }));
    EXPECT_FALSE(retry);
    for (size_t i = 0; i < b.lines.size(); ++i) EXPECT_SEEN(b.column + 1, row + 2 + int(i), b.lines[i]);
    // The text starts two rows below the caller's row and a blank row precedes the prompt: for
    // code 4 with three lines at row 14, the text is on rows 16 to 18 and the prompt on row 20.
    int hitRow = row + 2 + int(b.lines.size()) + 1;
    EXPECT_SEEN(b.column + 1 + b.indent, hitRow, "Hit any key...");
    EXPECT_NE(nullptr, SeenAnywhere(b.title));
    EXPECT_EQ(1, ErrorBells());
    // No window may be left open once the key is read, or later boxes would be stacked on top of
    // it.
    EXPECT_EQ(0, WindowDepth(c().tk));
  }
}

TEST_F(DosErrors, WriteProtectAndNotReadyAskUntilAbortOrRetry) {
  struct Question {
    int code;
    const char* line1;
    const char* prompt;
  } questions[] = {
      {150, " Disk is write-protected,", "  (A)bort, (R)etry? >"},
      {152, "     Drive not ready,", "   (A)bort, (R)etry? >"},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(q.code);
    con.snapshots.clear();
    con.tones.clear();
    // The first call takes x and F1, refuses both with a bell and ends on a; the second ends at
    // once on r. F1 is an extended key, so that kind of key is covered too.
    con.Type("x");
    con.Ext(key::kF1);
    con.Type("a");
    con.Type("r");
    // Each starts as the opposite of its expected result.
    bool first = true, second = false;
    ASSERT_TRUE(Call([&](CalcContext& c) {
      first = ReportDosError(c.tk, kDosErrors, q.code, 10);
      second = ReportDosError(c.tk, kDosErrors, q.code, 10);
    }));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // With the caller's row at 10, the first line is two rows down and the prompt five.
    EXPECT_SEEN(28, 12, q.line1);
    EXPECT_SEEN(28, 15, q.prompt);
    EXPECT_NE(nullptr, SeenAnywhere(" I/O ERROR "));
    EXPECT_FALSE(CursorHidden(*Seen(28, 15, q.prompt)));
    EXPECT_EQ(2, ErrorBells());  // one for x, one for F1
    EXPECT_EQ(0, WindowDepth(c().tk));
  }
}

TEST_F(DosErrors, CodesWithoutABoxShowNothingAndAnswerNo) {
  // No key is scripted, so a code that opened a box and waited would make the call fail. The
  // checks after the loop cover all four codes together, since nothing is cleared between them.
  for (int code : {0, 100, 101, 15}) {
    bool retry = true;
    ASSERT_TRUE(Call([&](CalcContext& c) { retry = ReportDosError(c.tk, kDosErrors, code, 12); }));
    EXPECT_FALSE(retry) << code;
  }
  EXPECT_TRUE(con.snapshots.empty());
  EXPECT_EQ(0, ErrorBells());
}

TEST_F(DosErrors, FileReadErrorFormsAndTheBlinkingDataBaseWord) {
  struct Form {
    ReadErrorForm form;
    int column, row;
    const char* line1;
    const char* line2;
    // Applies to each form that gives no value of its own; the last one, with its wider text, sets
    // 15.
    int indent = 10;  // of Hit any key...
  } forms[] = {
      {ReadErrorForm::DataBaseInput, 23, 11, " Error reading DataBase file", " - cannot use this file for input"},
      {ReadErrorForm::UnrecognizedInput, 23, 11, " Error reading unrecognized file", " - cannot use this file for input"},
      {ReadErrorForm::DataBaseMerge, 22, 8, " Error reading DataBase file", " - cannot use this file for input"},
      {ReadErrorForm::NotDataBaseMerge, 22, 8, " Error reading chip data file", " - not a DataBase file"},
      {ReadErrorForm::UnrecognizedMerge, 22, 8, " Error reading unrecognized file", " - cannot use this file for input"},
      {ReadErrorForm::DataFileAsDataBase, 18, 14, " CHIP.BSE holds a DataFile, not a DataBase",
       " - file left as it is; DataBase is empty", 15},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.line1);
    con.snapshots.clear();
    con.tones.clear();
    con.Key(' ');
    // No row is passed, unlike ReportDosError: the form alone decides where the box stands.
    ASSERT_TRUE(Call([&](CalcContext& c) { ShowFileReadError(c.tk, f.form); }));
    const Screen* s = Seen(f.column + 1, f.row + 2, f.line1);
    // Ends the test here when the box was not shown, because the checks below read through the
    // pointer.
    ASSERT_NE(nullptr, s) << DumpScreen(h.screen());
    EXPECT_TRUE(ShowsAt(*s, f.column + 1, f.row + 3, f.line2));
    EXPECT_TRUE(ShowsAt(*s, f.column + 1 + f.indent, f.row + 5, "Hit any key..."));
    EXPECT_NE(0, Find(*s, " FILE READ ERROR ").first);
    EXPECT_EQ(1, ErrorBells());
    // The window's colour is read from the blank that opens the line, so the checks below hold for
    // whatever colour the box has.
    uint8_t window = AttrAt(*s, f.column + 1, f.row + 2);
    if (f.form == ReadErrorForm::DataBaseInput || f.form == ReadErrorForm::DataBaseMerge) {
      // DataBase follows 15 characters of text that starts at column + 1, hence column + 16. The
      // mask keeps the background, and 0x8E adds blinking and yellow: on a window of 0x4F the word
      // would be 0xCE.
      EXPECT_TRUE(AttrRun(*s, f.column + 16, f.row + 2, 8, (window & 0x70) | 0x8E));
      // The five characters after the word, a blank and file, must be back in the window's colour.
      EXPECT_TRUE(AttrRun(*s, f.column + 24, f.row + 2, 5, window));
    }
  }
}

}  // namespace
}  // namespace vlt::test
