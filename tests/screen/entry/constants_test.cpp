// The variable constants: the assignment dialog's menu, the checking of its
// command line with every box, the command applied character by character,
// the CURRENT CONSTANTS box, disabling, and the constants in data entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/entry/constants.h"
#include "calc/entry/entry_windows.h"
#include "entry_run.h"

namespace vlt::test {
namespace {

// Screen cells of the assignment window's inner area (window at column 18, row 8).
constexpr int DCol(int innerCol) { return 18 + innerCol; }
// Inner cells count from 1, since the window's corner takes column 18 and row 8: DCol(1) is screen
// column 19 and DRow(2) is screen row 10.
constexpr int DRow(int innerRow) { return 8 + innerRow; }

const char kReEnter[] = "     Hit any key to re-enter command...";
const char kContinue[] = "     Hit any key to continue processing...";
// Indexed by the command digit itself, so entry 0 is only a filler: '2' - '0' picks the
// manufacturer's label here and its typed value in kValues.
const char* const kLabels[] = {"", "  MAX Vcc      CONSTANT: ", "  MANUFACTURER CONSTANT: ",
                               "  PREFIX       CONSTANT: "};
const char* const kValues[] = {"", "5.5\r", "acme\r", "74ls\r"};

struct DialogRun : EntryRun {
  // Runs AssignConstants in its window; true when every key was read.
  bool Assign(bool* enabled = nullptr) {
    bool any = false;
    const bool done = h.Call([&](CalcContext& c) {
      OpenWindow(c.tk, win::kConstantsAssignment);
      FieldOptions fields;
      any = AssignConstants(c.tk, c.entry.constants, fields);
      CloseWindow(c.tk);
    });
    if (enabled != nullptr) *enabled = any;
    // A key left in the queue means the dialog asked for less than the script supplied, so it
    // counts as a failed run.
    return done && h.con.keys.empty();
  }
  // A reference into the calculator's own state: tests preset values through it, and what one
  // Assign leaves behind is still there for the next Assign of the same run.
  VariableConstants& v() { return h.c->entry.constants; }
};

TEST(ConstantsDialog, DrawsTheMenuAndThePrompt) {
  DialogRun r;
  // Marks are taken before the key is queued, so At(prompt) is the screen just as the dialog reads
  // that Enter.
  const size_t prompt = r.Mark();
  r.Enter();
  ASSERT_TRUE(r.Assign());
  const Screen& s = r.At(prompt);
  const char* texts[] = {": No Action", ": MAX Vcc", ": MANUFACTURER", ": PART NUMBER Prefix",
                         ": All of Above Constants", ": Disable All  Constants"};
  // Choice d stands on inner row d + 2. The bracketed digit fills columns 8 to 10 and, after a
  // blank, the text starts at column 12, where the second colour is checked.
  for (int d = 0; d <= 5; ++d) {
    EXPECT_TRUE(ShowsAt(s, DCol(8), DRow(d + 2), "[" + std::to_string(d) + "] " + texts[d]));
    EXPECT_TRUE(AttrRun(s, DCol(8), DRow(d + 2), 3, 0x5A));
    EXPECT_TRUE(AttrRun(s, DCol(12), DRow(d + 2), 3, 0x1B));
  }
  EXPECT_TRUE(ShowsAt(s, DCol(1), DRow(9), " Enter the number or numbers"));
  EXPECT_TRUE(ShowsAt(s, DCol(1), DRow(10), " to assign the constants.   >"));
  EXPECT_TRUE(AttrRun(s, DCol(1), DRow(10), 29, 0x1F));
  // The prompt fills inner columns 1 to 29, so the cursor must wait in the very next cell.
  EXPECT_EQ(s.cursorCol, DCol(30));
}

TEST(ConstantsDialog, EnterEscZeroAndHelpLeaveEverythingAsItWas) {
  // The last script shows that Esc drops a command already typed: "12" asks for nothing and
  // enables nothing.
  for (const char* keys : {"\r", "\x1B", "0\r", "12\x1B"}) {
    SCOPED_TRACE(keys);
    DialogRun r;
    r.v().manufacturerConstant = Maker12("OLD");
    r.Type(keys);
    // Starts as true so that the false expected below can only come from the dialog's result.
    bool enabled = true;
    ASSERT_TRUE(r.Assign(&enabled));
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(AnyConstantEnabled(r.v()));
    EXPECT_EQ(r.v().manufacturerConstant, Maker12("OLD"));
  }
  DialogRun r;
  r.Ext(59);
  const size_t help = r.Mark();
  // The blank closes the help window and the Enter then leaves the dialog with an empty command
  // line. The mark above is the screen at the blank, with the help still showing.
  r.Type(" \r");
  ASSERT_TRUE(r.Assign());
  EXPECT_TRUE(Shows(r.At(help), "       VARIABLE CONSTANTS ASSIGNMENT"));
}

TEST(ConstantsDialog, CommandsAreCheckedAndAppliedCharacterByCharacter) {
  struct Case {
    const char* command;
    // Read in two ways: for a rejected command these are all lines of one single box, for an
    // accepted one each entry is a separate box with its own key.
    std::vector<std::string> boxes;  // a line of each box shown, in order
    bool rejected;
    const char* asked;               // the constants asked for, in order
  };
  // The first character decides between rejecting and ignoring: "66" is refused, while "166" drops
  // the sixes with a notice and asks for MAX Vcc. Repeats are refused only when adjacent, so "11"
  // fails but "1 1" asks for the same constant twice.
  const Case cases[] = {
      {"4", {}, false, "123"},
      {"31", {}, false, "31"},
      {"1 1", {}, false, "11"},
      {"41", {" To enable all the constants, numeral 4 must", " be the only number entered."}, true, ""},
      {"56", {" To disable the constants, numeral 5 must be"}, true, ""},
      {"02", {" number entered.  Hitting <Enter> alone", " will exit the constants assignment window."}, true, ""},
      {"66", {" '6' is not recognized in the first digit."}, true, ""},
      {"x1", {" 'x' is not recognized in the first digit."}, true, ""},
      {"11", {" '1' is repeated in the command line.", " Repetitions not allowed."}, true, ""},
      {"7", {" '7' is not used."}, true, ""},
      {"x", {" Non-numeric char not recognized."}, true, ""},
      {"166", {" Unused numbers in command line ignored."}, false, "1"},
      {"15", {" Numeral 5 Disable-All request ignored -"}, false, "1"},
      {"10", {" Numeral 0 Exit        request ignored -"}, false, "1"},
      {"1x", {" Non-numeric characters ignored in command"}, false, "1"},
      {"1x6", {" Non-numeric characters and unused numbers"}, false, "1"},
      {"2406", {" Numeral 4 Enable-All  request ignored -", " Unused numbers in command line ignored."}, false, "2"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    DialogRun r;
    r.Type(std::string(k.command) + "\r");
    std::vector<size_t> boxes;
    // "41" lists two lines but gets one key, because both lines stand in the same box.
    const size_t boxCount = k.rejected ? 1 : k.boxes.size();
    for (size_t i = 0; i < boxCount; ++i) {
      boxes.push_back(r.Mark());
      r.Type(" ");
    }
    // After a rejection the dialog reads a fresh command, and an empty one is needed to get out of
    // it.
    if (k.rejected) r.Enter();
    std::vector<size_t> fields;
    // Values are queued in the order of the command, not of the menu: "31" types 74ls first and
    // then 5.5. Each mark falls on the first key of its field.
    for (const char* d = k.asked; *d != '\0'; ++d) {
      fields.push_back(r.Mark());
      r.Type(kValues[*d - '0']);
    }
    ASSERT_TRUE(r.Assign());
    if (k.rejected) {
      for (const std::string& line : k.boxes) EXPECT_TRUE(Shows(r.At(boxes[0]), line));
      EXPECT_TRUE(Shows(r.At(boxes[0]), kReEnter));
    } else {
      for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(Shows(r.At(boxes[i]), k.boxes[i]));
        EXPECT_TRUE(Shows(r.At(boxes[i]), kContinue));
      }
    }
    for (size_t i = 0; i < fields.size(); ++i) {
      // Fields fill the rows from inner row 2 downwards in the order asked, so for "31" the prefix
      // is on row 2 and MAX Vcc on row 3.
      EXPECT_TRUE(ShowsAt(r.At(fields[i]), DCol(1), DRow(2 + static_cast<int>(i)), kLabels[k.asked[i] - '0']));
      EXPECT_FALSE(Shows(r.At(fields[i]), " COMMAND PARSING ERROR "));
    }
    const std::string asked = k.asked;
    // Checked both ways: a constant asked for ends enabled, and one that was ignored or rejected
    // stays off.
    EXPECT_EQ(r.v().maxVccEnabled, asked.find('1') != std::string::npos);
    EXPECT_EQ(r.v().manufacturerEnabled, asked.find('2') != std::string::npos);
    EXPECT_EQ(r.v().prefixEnabled, asked.find('3') != std::string::npos);
  }
}

TEST(ConstantsDialog, TypedValuesAreStoredInCapitals) {
  DialogRun r;
  r.Type("4\r");
  r.Type("x\r");  // not a number: PROMPT ERROR and the field again
  r.Type("5.5\racme\r74ls\r");
  bool enabled = false;
  ASSERT_TRUE(r.Assign(&enabled));
  EXPECT_TRUE(enabled);
  // This error box goes away after a timed pause and takes no key, so the script carries on
  // directly with the right value.
  EXPECT_EQ(PromptErrors(r.h.con), 1);
  EXPECT_EQ(r.v().maxVccConstant, R6(5.5));
  // Stored texts are padded with blanks to their full width: ACME is followed by eight blanks,
  // 74LS by eleven.
  EXPECT_EQ(r.v().manufacturerConstant, Maker12("ACME"));
  EXPECT_EQ(r.v().prefixConstant, Part15("74LS"));
}

TEST(ConstantsDialog, FiveDisablesAndAnUntouchedFieldKeepsTheStoredText) {
  DialogRun r;
  r.v().manufacturerConstant = Maker12("ACME");
  r.v().manufacturerEnabled = r.v().maxVccEnabled = true;
  r.Type("5\r");
  bool enabled = true;
  ASSERT_TRUE(r.Assign(&enabled));
  EXPECT_FALSE(enabled);
  EXPECT_EQ(r.v().manufacturerConstant, Maker12("ACME"));
  // A second command on the same state: the 5 above cleared both flags but kept the text, which
  // this field now offers.
  r.Type("2\r");
  const size_t field = r.Mark();
  r.Enter();
  ASSERT_TRUE(r.Assign(&enabled));
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(r.v().manufacturerEnabled);
  // Still off from the earlier 5, since command 2 turns on the manufacturer alone.
  EXPECT_FALSE(r.v().maxVccEnabled);
  EXPECT_EQ(r.v().manufacturerConstant, Maker12("ACME"));
  // The label takes inner columns 1 to 25, so the 12-cell manufacturer field begins at column 26.
  EXPECT_TRUE(AttrRun(r.At(field), DCol(26), DRow(2), 12, 0x70));
}

TEST(ConstantsDialog, OneBlankFiveAsksForMaxVccAndThenDisablesAll) {
  DialogRun r;
  // The blank makes the difference: "15" ignores the 5 with a notice, whereas here the 5 is
  // carried out after the MAX Vcc field, with no box in between.
  r.Type("1 5\r");
  r.Type("3\r");
  ASSERT_TRUE(r.Assign());
  EXPECT_FALSE(AnyConstantEnabled(r.v()));
  // Disabling clears only the flags; the value just typed stays stored.
  EXPECT_EQ(r.v().maxVccConstant, 3.0);
}

TEST(ConstantsBoxes, ShowsTheEnabledConstantsOrThatNoneIsAssigned) {
  {
    DialogRun r;
    ASSERT_TRUE(r.h.Call([](CalcContext& c) { ShowConstants(c.tk, c.entry.constants); }));
    // With nothing enabled the box closes by itself after its pause, so no key is queued and the
    // screen is taken from the pause instead of a key read.
    ASSERT_EQ(r.h.con.pauses.size(), 1u);
    EXPECT_EQ(r.h.con.pauses[0], 1300);
    const Screen& s = r.h.con.pauseSnapshots[0];
    EXPECT_TRUE(ShowsAt(s, 25, 10, " No CONSTANT variables assigned"));
    EXPECT_TRUE(Shows(s, " CURRENT CONSTANTS "));
  }
  DialogRun r;
  // Three values, then their flags in the same order: MAX Vcc on, manufacturer off, prefix on.
  // ACME is stored all the same, which makes its absence from the box meaningful.
  r.v() = {5.5, Maker12("ACME"), Part15("74LS"), true, false, true};
  const size_t box = r.Mark();
  r.Type(" ");
  ASSERT_TRUE(r.h.Call([](CalcContext& c) { ShowConstants(c.tk, c.entry.constants); }));
  const Screen& s = r.At(box);
  EXPECT_TRUE(ShowsAt(s, 22, 10, " Enabled CONSTANTS are stored thus:"));
  EXPECT_TRUE(ShowsAt(s, 22, 12, "     Max Vcc      =  5.50"));
  EXPECT_TRUE(ShowsAt(s, 22, 13, "     P/N Prefix   = 74LS           "));
  EXPECT_FALSE(Shows(s, "Manufacturer ="));
  EXPECT_TRUE(ShowsAt(s, 22, 15, "            Hit any key..."));
}

TEST(ConstantsBoxes, DisablingTurnsAllOffAndSaysSo) {
  DialogRun r;
  r.v() = {5.5, Maker12("ACME"), Part15("74LS"), true, true, true};
  ASSERT_TRUE(r.h.Call([](CalcContext& c) { DisableConstants(c.tk, c.entry.constants); }));
  EXPECT_FALSE(AnyConstantEnabled(r.v()));
  EXPECT_EQ(r.v().prefixConstant, Part15("74LS"));
  ASSERT_EQ(r.h.con.pauses.size(), 1u);
  EXPECT_EQ(r.h.con.pauses[0], 1000);
  EXPECT_TRUE(ShowsAt(r.h.con.pauseSnapshots[0], 23, 13, "       Constants now disabled."));
}

TEST(ConstantsInEntry, F3AssignsF5ShowsAndF4Disables) {
  using namespace annex_at;
  EntryRun r;
  r.Ext(61);  // F3
  // Asks for MAX Vcc and then the manufacturer, which the next line answers with 9 and acme.
  r.Type("12\r");
  r.Type("9\racme\r");
  const size_t back = r.Mark();
  r.Type("NEW\r");  // manufacturer and MAX Vcc come from the constants
  const size_t typ = r.Mark();
  // TYP Icc 1 and MAX Icc 2, then two bare Enters: the first keeps the preset 14 pins, the second
  // leaves the quantity at 1.
  r.Type("1\r2\r\r\r");
  r.Ext(63);  // F5
  const size_t shown = r.Mark();
  // Closes the constants box, so that F4 is read by the entry screen again.
  r.Type(" ");
  r.Ext(62);  // F4
  const size_t cleared = r.Mark();
  r.Ext(60);
  ASSERT_TRUE(r.Annex());
  EXPECT_TRUE(AttrRun(r.At(back), Col(21), kBarRow, 2, 0x5A)) << "F4 lit after the assignment";
  EXPECT_TRUE(AttrRun(r.At(back), Col(23), kBarRow, 6, 0x5F));
  const std::vector<int>& p = r.h.con.pauses;
  // The blink is located by its opening 250 ms pause, because other pauses may stand in the same
  // list.
  const auto at250 = std::find(p.begin(), p.end(), 250);
  ASSERT_NE(at250, p.end());
  EXPECT_EQ(std::vector<int>(at250, at250 + 5), (std::vector<int>{250, 125, 125, 125, 125}));
  // Pauses and their snapshots share an index, so one past the 250 is the screen during the first
  // 125 ms pause, when the F4 label is dim.
  const size_t dim = static_cast<size_t>(at250 - p.begin()) + 1;
  EXPECT_TRUE(AttrRun(r.h.con.pauseSnapshots[dim], Col(21), kBarRow, 2, 0x57)) << "the blink";
  EXPECT_TRUE(AttrRun(r.h.con.pauseSnapshots[dim], Col(23), kBarRow, 6, 0x57));
  // The mark is the first key after the part number, so these fields were filled with no key read
  // for them. The 5.00 is the slot's assigned Vcc and the 9.00 the constant.
  EXPECT_TRUE(ShowsAt(r.At(typ), kMaker, kDataRow, "ACME        \xB3 5.00\xB3 9.00"));
  EXPECT_TRUE(Shows(r.At(shown), "     Manufacturer = ACME        "));
  EXPECT_TRUE(AttrRun(r.At(cleared), Col(21), kBarRow, 2, 0x57)) << "F4 dim after disabling";
  EXPECT_FALSE(AnyConstantEnabled(r.h.c->entry.constants));
  // The record keeps ACME and 9 although F4 disabled the constants afterwards.
  EXPECT_TRUE(SameLine(EntryRun::Lines(r.slot)[0], {1, "NEW", "ACME", 1, 9, 5, 1, 2, 14}));
}

}  // namespace
}  // namespace vlt::test
