// The help screens: every topic's heading and quoted lines, each topic within
// the window, the help command's "No such Main Menu item number." screen, the
// coloured pieces of the merge-mode topic and the blinking "Hit any key...".
#include <gtest/gtest.h>

#include "calc/common/help.h"
#include "calc/common/help_topics.h"
#include "support/calc_harness.h"

namespace vlt::test {
namespace {

// The HELP! window's inner area starts at screen column 3, row 4.
constexpr int kCol = 3, kRow = 4;


// The screen while a help topic waits for its key.
Screen HelpScreen(int topic, bool command, int colourSetting = 3, int videoMode = 3) {
  // A new harness for each topic keeps colours, keys and snapshots of one call out of the next, so
  // snapshot 0 is the help screen itself.
  CalcHarness h;
  // Setting and video mode are given together, since the callers pair 3 with mode 3 and 2 with
  // mode 2; the defaults are the colour pair.
  h.c->tk.colourSetting = colourSetting;
  h.screen().videoMode = videoMode;
  h.con.snapshotOnRead = true;
  // A single key is queued, which has to be enough to close the window.
  h.con.Type(" ");
  // EXPECT is used because GoogleTest's ASSERT macros return without a value and so do not compile
  // in a function that returns a Screen.
  EXPECT_TRUE(h.Call([&](CalcContext& c) {
    // The help command and the direct call differ for numbers such as 12: the command reports no
    // such item, while the direct call shows that topic's text.
    if (command) ShowHelpForCommand(c.tk, topic);
    else ShowHelp(c.tk, topic);
  }));
  EXPECT_FALSE(Shows(h.screen(), " HELP! ")) << "the key closes the window";
  return h.con.snapshots.at(0);
}

// A topic may fill 19 rows of 76 characters. From row 4 the text then ends on row 22, which leaves
// row 23 for the line that asks for a key.
TEST(Help, EveryTopicFitsTheWindow) {
  for (const HelpTopicText& t : HelpTopicTable()) {
    EXPECT_LE(t.lines.size(), 19u) << t.topic;
    for (const char* line : t.lines) EXPECT_LE(std::string(line).size(), 76u) << t.topic << line;
  }
}

TEST(Help, TopicsShowTheirHeadingsAndQuotedLines) {
  // An empty quoted list means that just the heading is checked for that topic. Topic -1 is the
  // general help, which has no heading.
  const struct {
    int topic;
    const char* heading;
    std::vector<std::string> quoted;
  } cases[] = {
      {-1, nullptr, {" the command is:  2 2", " To use the HELP function, type in:  10 1", "\xC4\xC4\xC4\xC4", "\xFE"}},
      {0, "       EXIT", {" Exit causes the program to terminate itself."}},
      {1, "       ENTER DATA TO DATAFILE", {" counts, and CTRL-Y clears it before another count is typed."}},
      {2, "       VIEW/EDIT DATA IN DATAFILE", {"   Viewer session:-", "   Editor session:-"}},
      {3, "       SAVE DATAFILE AS TEXT FILE", {}},
      {4, "       RESEQUENCE LINE ITEM NUMBERS", {}},
      {5, "       MERGE TWO DATAFILES", {" The command syntax is:  5 [file#]   "}},
      {6, "       PROCESS DATAFILE(S)",
       {" This is the heart of the program.  After all data is entered in the",
        " With two DataFiles loaded, the file selection is offered again after"}},
      {7, "       RE-INITIALIZE PROGRAM", {}},
      {8, "       CONFIGURATION MENU",
       {"          [1] window-exploding sound on/off toggle", "          [2] error bell sound on/off toggle",
        "          [3] password on/off toggle for DataBase editor",
        "          [4] color mode text/color toggle", "          [5] DataBase transfer auto/confirm toggle",
        " Color Mode has 2 modes: Color/Text (color background/black background)",
        " for color.  For monochrome, Bright/Normal setting is available."}},
      {9, "       DATABASE MENU",
       {"  [0] Return to Main Menu...... exit to Main Menu",
        "  [3] Resequence Item Numbers.. put Item numbers in numerical order"}},
      {10, "       HELP", {" Invokes this HELP screen."}},
      {12, "       MERGE TWO DATABASES", {}},
      {14, "       DATA-ENTRY SESSION COMMAND DESCRIPTION",
       {" F1     - This help screen (see note below)", " F2     - Exit the Data-Entry session",
        " F3     - Assign constants in up to 3 fields", " F4     - Clear all constants (if any assigned)",
        " F5     - Show assigned constants", " CTRL-Y - Clear the data-entry field (highlighted)",
        " Ins    - Insert a space at cursor position", " Del    - Delete a character at cursor position",
        " Home   - Go to beginning of string", " End    - Go to end of string",
        "\x1B\x12\x1A    - Cursor movements",
        " clear the field with CTRL-Y first: typing over the count shown replaces"}},
      {15, "       ASSIGNED Vcc", {}},
      {16, "       DATA-VIEWER SESSION COMMAND DESCRIPTION", {" <Esc>     - Exits the viewer", "\x12"}},
      {17, "       DATA-EDITING SESSION COMMAND DESCRIPTION",
       {" F2,<Esc>  - Exit the data-editing session", " F3        - Delete highlighted line",
        " <Enter>   - Same as Tab, but advances to next line after", " the last column."}},
      {18, "       MERGE MODE DESCRIPTION",
       {" [1] : AUTOMATIC MERGE", " [2] : AUTOMATIC MERGE with auto-quantity-combine",
        " [3] : SEMI-AUTOMATIC MERGE"}},
      {19, "       DATAFILE PROCESSING SELECTION", {" To abort the selection, press <Enter>."}},
      {20, "       VARIABLE CONSTANTS ASSIGNMENT", {}},
  };
  // Each topic is drawn in a run of its own, and the topic number is added to each check so that a
  // failure names its topic.
  for (const auto& k : cases) {
    const Screen s = HelpScreen(k.topic, false);
    EXPECT_TRUE(ShowsAt(s, 37, 3, " HELP! ")) << k.topic;
    // The heading is the window's first line; the general help has none and opens with an empty line.
    const std::string first = k.heading != nullptr ? std::string(k.heading) : "";
    // The padding to the full 76 columns proves that nothing else stands on the heading's row: "
    // EXIT" has 11 characters, so 65 blanks must follow. For the general help the whole row must
    // be blank.
    EXPECT_TRUE(ShowsAt(s, kCol, kRow, first + std::string(76 - first.size(), ' '))) << k.topic;
    // Quoted lines may stand anywhere on the screen, so a topic can be re-wrapped without changing
    // this table as long as each quoted piece stays on one row.
    for (const std::string& q : k.quoted) EXPECT_TRUE(Shows(s, q)) << k.topic << ": " << q;
  }
}

// The command knows the numbers up to 10. The cases take 11 as the first beyond it, 12 because it
// has a text that the command must not show, 13, and 99 as a number far outside.
TEST(Help, TheHelpCommandHasNoScreenAboveTheMainMenusItems) {
  for (int topic : {11, 12, 13, 99}) {
    const Screen s = HelpScreen(topic, true);
    EXPECT_TRUE(ShowsAt(s, kCol, kRow + 1, "       NUMBER " + std::to_string(topic) + " ")) << topic;
    EXPECT_TRUE(ShowsAt(s, kCol, kRow + 4, " No such Main Menu item number.")) << topic;
    EXPECT_TRUE(ShowsAt(s, kCol, kRow + 6, "   Hit any key...")) << topic;
  }
  // 10 is the highest number with a screen of its own, and -1 must lead to the general help
  // instead of the message.
  EXPECT_TRUE(ShowsAt(HelpScreen(10, true), kCol, kRow, "       HELP "));
  EXPECT_TRUE(Shows(HelpScreen(-1, true), " To use the HELP function, type in:  10 1"));
  // F1 in the DataBase merge reaches topic 12's text; topic 13 has none.
  EXPECT_TRUE(ShowsAt(HelpScreen(12, false), kCol, kRow, "       MERGE TWO DATABASES"));
  // A topic without text must still open a window that a key can close: one blank row, then the
  // request for a key directly below it.
  const Screen empty = HelpScreen(13, false);
  EXPECT_TRUE(ShowsAt(empty, kCol, kRow, std::string(76, ' ')));
  EXPECT_TRUE(ShowsAt(empty, kCol, kRow + 1, "   Hit any key..."));
}

// In a text attribute the top bit is blinking, the next three are the background and the low four
// the foreground. So 0xB0 is blink + 3 (cyan) + 0 (black), and 0x87 is blink + 0 (black) + 7
// (light grey).
TEST(Help, HitAnyKeyBlinksInBothColourSettings) {
  const struct {
    int colourSetting, videoMode;
    uint8_t attr;
  } cases[] = {
      {3, 3, 0xB0},  // Color: blinking black on the window's cyan
      {2, 2, 0x87},  // Text: blinking light grey on black
  };
  for (const auto& k : cases) {
    // Topic 0 serves as the sample, as the attribute of the closing line is what matters here.
    const Screen s = HelpScreen(0, false, k.colourSetting, k.videoMode);
    const auto at = Find(s, "Hit any key...");
    // Find gives column 0 when the text is absent, and screen columns count from 1. The test has
    // to stop here, because the position is used to read an attribute next.
    ASSERT_NE(at.first, 0);
    EXPECT_EQ(AttrAt(s, at.first, at.second), k.attr) << k.colourSetting;
    // A cell of the ordinary text is checked too, so that blinking spread over the whole window
    // would be noticed.
    EXPECT_EQ(AttrAt(s, kCol + 1, kRow + 3), k.colourSetting == 3 ? 0x31 : 0x0F) << "text colour";
  }
}

TEST(Help, TheMergeModeTopicHasItsColours) {
  const Screen s = HelpScreen(18, false);
  // The rows count from 1 within the window, so 3 is screen row 4 + 3 - 1 = 6.
  for (int row : {3, 6, 7, 11, 12}) {
    // Code 9 has to appear on the screen as a character of its own; handled as a tab it would
    // leave the cell without it and shift the text after it.
    EXPECT_TRUE(ShowsAt(s, kCol + 7, kRow + row - 1, "\x09")) << row;
    // 0x3C is light red on the window's cyan, which sets the marks apart from the text beside
    // them.
    EXPECT_EQ(AttrAt(s, kCol + 7, kRow + row - 1), 0x3C) << row;
  }
  // The position is looked up instead of fixed, so this check follows the line if the topic's
  // wording moves it; 0x3B is light cyan on cyan.
  const auto mode1 = Find(s, "[1] : AUTOMATIC MERGE");
  EXPECT_EQ(AttrAt(s, mode1.first, mode1.second), 0x3B);
  // This topic uses all 19 rows: its last line stands on row 4 + 18 = 22 and the key line on row
  // 23, so one more line of text would leave no room.
  EXPECT_TRUE(ShowsAt(s, kCol, kRow + 18, "   If no action desired, press <Enter> to exit."));
  EXPECT_TRUE(ShowsAt(s, kCol, kRow + 19, "   Hit any key..."));
}

}  // namespace
}  // namespace vlt::test
