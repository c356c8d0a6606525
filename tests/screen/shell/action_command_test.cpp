// The ACTION prompt of the main menu: what each command leads to, with one
// or two DataFiles loaded. Each case types the command, looks at the screen
// at the next key read, and finishes the run with the keys given.
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/common/split_command.h"
#include "calc/shell/action_command.h"
#include "shell_fixture.h"

namespace vlt::test {
namespace {

// The first word keeps the blank that ends it, so "2 2" gives "2 " and "2", while blanks before a
// word are skipped. Positions past the fourth are dropped rather than moved to the second word:
// "12345" gives "1234" and an empty rest. Only the first gap splits, so "1 2 3" leaves "2 3"
// together, which CheckActionCommand then refuses.
TEST(SplitCommand, FirstWordOfAtMostFourPositionsAndTheRest) {
  const struct {
    const char* command;
    const char* first;
    const char* second;
  } cases[] = {
      {"", "", ""},
      {"2", "2", ""},
      {"2 2", "2 ", "2"},
      {"   3", "3", ""},
      {" ", " ", ""},
      {"12345", "1234", ""},
      {"12345678", "1234", ""},
      {"1234 5", "1234", "5"},
      {"10   15", "10 ", "15"},
      {"1 2 3", "1 ", "2 3"},
      {"2 ", "2 ", ""},
  };
  for (const auto& t : cases) {
    const SplitWords w = SplitCommand(t.command);
    EXPECT_EQ(w.first, t.first) << '"' << t.command << '"';
    EXPECT_EQ(w.second, t.second) << '"' << t.command << '"';
  }
}

// What a typed command comes to, before anything is shown: the command accepted
// (action, file, help topic), or the box that refuses it.
TEST(CheckActionCommand, TypedCommandsAndTheirValues) {
  using E = ActionError;
  constexpr auto kMain = MenuMode::Main, kBase = MenuMode::DataBase;
  // nullopt converts to either optional column, so kNone means no box under `error` and no file
  // number settled under `file`.
  constexpr auto kNone = std::nullopt;
  // A refused row sets `error` or `promptError`, not both. Its last three columns are not
  // compared, because the loop leaves a refused command before reading them.
  const struct {
    MenuMode mode;
    int loaded;
    const char* text;
    std::optional<ActionError> error;  // refused with this box
    bool promptError;                  // refused with the PROMPT ERROR box
    int16_t action;
    std::optional<Slot> file;
    int16_t helpTopic;
  } cases[] = {
      {kMain, 2, "2 2", kNone, false, 2, Slot::Second, -1},
      {kMain, 2, "2", kNone, false, 2, kNone, -1},
      {kMain, 2, "1 1", kNone, false, 1, Slot::First, -1},
      {kMain, 2, "2 0", kNone, false, 2, kNone, -1},
      {kMain, 1, "2 2", kNone, false, 2, Slot::First, -1},
      {kMain, 1, "2 7", kNone, false, 2, Slot::First, -1},
      {kMain, 1, "6", kNone, false, 6, Slot::First, -1},  // one DataFile: slot 1 for every action
      {kMain, 2, "6 2", kNone, false, 6, kNone, -1},      // 6..11 take no file number
      {kMain, 2, "7 x", kNone, false, 7, kNone, -1},
      {kMain, 2, "10 5", kNone, false, 10, kNone, 5},
      {kMain, 2, "10", kNone, false, 10, kNone, -1},
      {kMain, 2, "   3", kNone, false, 3, kNone, -1},
      {kMain, 2, "", kNone, false, 0, kNone, -1},
      {kMain, 2, "0", kNone, false, 0, kNone, -1},
      {kMain, 2, "11", kNone, false, 11, kNone, -1},
      {kMain, 2, "2 3", E::Overflow, false, 0, kNone, -1},
      {kMain, 0, "2 1", E::NoSuchFile, false, 0, kNone, -1},
      {kMain, 2, "12", E::ActionNumber, false, 0, kNone, -1},
      {kMain, 2, "12345", E::ActionNumber, false, 0, kNone, -1},  // read as 1234
      {kMain, 2, "12 2", E::ActionNumber, false, 0, kNone, -1},
      {kMain, 2, "x", kNone, true, 0, kNone, -1},
      {kMain, 2, "-1", kNone, true, 0, kNone, -1},
      {kMain, 2, "1 2 3", kNone, true, 0, kNone, -1},
      {kMain, 2, "2 x", kNone, true, 0, kNone, -1},
      {kMain, 2, "10 x", kNone, true, 0, kNone, -1},
      {kBase, 2, "1", kNone, false, 1, kNone, -1},
      {kBase, 2, "3 2", kNone, false, 3, kNone, -1},
      {kBase, 2, "", kNone, false, 0, kNone, -1},
      {kBase, 2, "4", E::ActionNumber, false, 0, kNone, -1},
      {kBase, 2, "11", E::ActionNumber, false, 0, kNone, -1},
      {kBase, 2, "1 x", kNone, true, 0, kNone, -1},
  };
  for (const auto& t : cases) {
    const CheckedCommand k = CheckActionCommand(t.text, t.mode, t.loaded);
    const std::string what = std::string(t.mode == kMain ? "main" : "DataBase") + " menu, " +
                             std::to_string(t.loaded) + " file(s), \"" + t.text + '"';
    EXPECT_EQ(k.error, t.error) << what;
    EXPECT_EQ(k.fault != EntryFault::None, t.promptError) << what;
    // The two kinds of refusal are reported in separate members, so a command counts as accepted
    // only when both are clear.
    EXPECT_EQ(k.Accepted(), !t.error && !t.promptError) << what;
    if (!k.Accepted()) continue;
    EXPECT_EQ(k.command.action, t.action) << what;
    EXPECT_EQ(k.command.file, t.file) << what;
    EXPECT_EQ(k.command.helpTopic, t.helpTopic) << what;
  }
  // The refused command still carries the number typed: "2 1" with no DataFile loaded fails as
  // NoSuchFile, yet fileNumber is 1.
  EXPECT_EQ(CheckActionCommand("2 1", kMain, 0).fileNumber, 1) << "the number the FILE No. ERROR box names";
}

struct CommandCase {
  int files;
  std::string command;
  std::string then;  // keys that finish the run from the screen looked at
  std::vector<std::string> shown;
  std::vector<std::string> notShown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandCase; without it a failed case would be printed as raw bytes.
void PrintTo(const CommandCase& t, std::ostream* os) {
  *os << t.files << " file(s), command \"" << t.command << '"';
}

// Empty because each case builds its own ShellRun. The instantiation prefix names this suite
// Commands/ActionCommand, which keeps it apart from the plain TESTs below that use the bare name;
// a filter on ActionCommand.* runs only those.
class ActionCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ActionCommand, LeadsToItsScreen) {
  const CommandCase& t = GetParam();
  ShellRun r;
  if (t.files == 2) {
    r.LoadTwo();
  } else {
    r.LoadOne();
  }
  // The whole script is queued before Run starts. `next` is the index of the first key of `then`,
  // so At(next) gives the screen that key found, and `then` needs at least one key.
  const size_t next = r.Command(t.command);
  r.h.con.Type(t.then);
  ASSERT_EQ(r.h.Run(), 0);
  EXPECT_TRUE(ShowsTexts(r.At(next), t.shown, t.notShown));
}

const std::string kAfterBox = " 0\r";          // a key for the box, then exit
// The literal is split because a hex escape takes in every hex digit after it: written in one
// piece, the 0 would become part of the escape.
const std::string kAfterPrompt = "\x1b" "0\r";  // Esc at the FILE PROMPT, then exit
// Constants of one file are initialized in the order they are defined, so this copy has to stay
// below kAfterPrompt.
const std::string kAfterView = kAfterPrompt;     // Esc leaves the viewer, then exit

// With one DataFile the number typed does not matter: "2 7" views SAMPLE.DAT. With two, a missing
// number opens FILE PROMPT and 3 is refused. `then` has to leave every level the command opened;
// after "8" the first 0 closes the CONFIGURATION MENU and the second ends the program.
INSTANTIATE_TEST_SUITE_P(
    Commands, ActionCommand,
    ::testing::Values(
        CommandCase{2, "2 2", kAfterView, {" Viewing C:\\SECOND.DAT ", "F2-Editor"},
                    {" FILE PROMPT "}},
        CommandCase{2, "2", kAfterPrompt,
                    {" FILE PROMPT ", " Which file to start View/Edit session? "}, {}},
        CommandCase{2, "2 3", kAfterBox, {" OVERFLOW ERROR "}, {" Viewing "}},
        CommandCase{1, "2 7", kAfterView, {" Viewing C:\\SAMPLE.DAT "}, {" FILE PROMPT "}},
        CommandCase{1, "2 2", kAfterView, {" Viewing C:\\SAMPLE.DAT "}, {" FILE PROMPT "}},
        CommandCase{2, "10 5", kAfterBox, {" HELP! ", "       MERGE TWO DATAFILES"}, {}},
        CommandCase{2, "10", kAfterBox, {" HELP! ", " To use the HELP function, type in:  10 1"}, {}},
        CommandCase{2, "12345", kAfterBox,
                    {" ACTION ERROR ", " Selected Action number exceeds"}, {}},
        CommandCase{2, "   3", kAfterPrompt, {" Which file to write to disk in ASCII text? "}, {}},
        CommandCase{1, "   3", "\r0\r", {" I/O INFORMATION ", " Output File Prompt "},
                    {" FILE PROMPT "}},
        CommandCase{1, "1", "\r0\r", {" Annexing C:\\SAMPLE.DAT ", " F2-Exit F3-Assign F4-Clear F5-Show "},
                    {" FILE PROMPT "}},
        CommandCase{2, "5 1", "\r0\r", {" MERGER FILE PROMPT ", " C:\\SAMPLE.DAT (Mergee)."}, {}},
        CommandCase{2, "8", "0\r0\r", {" CONFIGURATION MENU ", ": Return to Main Menu"},
                    {" MAIN MENU "}},
        CommandCase{2, "11 3", kAfterBox, {"\xB9 ABOUT \xCC", "CPU type"}, {}}));

// ShowsAt takes the column before the row. The table above looks only for this box's title; here
// each line of its text must start at column 16 on its own row, 10 to 12.
TEST(ActionCommand, OverflowBoxLinesStayOnTheirRows) {
  ShellRun r;
  r.LoadTwo();
  const size_t box = r.Command("2 3");
  r.h.con.Type(kAfterBox);
  ASSERT_EQ(r.h.Run(), 0);
  const Screen& s = r.At(box);
  EXPECT_TRUE(ShowsAt(s, 16, 10, " Second input parameter (file number) cannot be"));
  EXPECT_TRUE(ShowsAt(s, 16, 11, " greater than 2, the maximum number of input"));
  EXPECT_TRUE(ShowsAt(s, 16, 12, " files for read/write operations."));
  EXPECT_TRUE(ShowsAt(s, 34, 14, "Hit any key..."));
}

// Enter alone is the empty command, which counts as action 0. In the last script Esc comes after
// "12", a number that would be refused if entered, and still ends the run.
TEST(ActionCommand, EscEnterAndZeroEndTheProgram) {
  for (const std::string& keys : {std::string("\x1b"), std::string("\r"), std::string("0\r"),
                                   std::string("12\x1b")}) {
    ShellRun r;
    r.LoadOne();
    r.h.con.Type(keys);
    EXPECT_EQ(r.h.Run(), 0) << keys;
  }
}

TEST(ActionCommand, F1ShowsTheGeneralHelpAndAsksAgain) {
  ShellRun r;
  r.LoadOne();
  r.h.con.Ext(key::kF1);
  // `help` marks the blank that closes the box and `again` the 0 typed after it, so the two
  // screens lie on either side of the closing.
  const size_t help = r.Mark();
  r.h.con.Type(" ");
  const size_t again = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_EQ(r.h.Run(), 0);
  EXPECT_TRUE(Shows(r.At(help), " To use the HELP function, type in:  10 1"));
  EXPECT_FALSE(Shows(r.At(again), " HELP! "));
  EXPECT_TRUE(ShowsAt(r.At(again), 2, 16, " ACTION? "));
}

TEST(ActionCommand, ThreeWordsGiveThePromptErrorAndAskAgain) {
  ShellRun r;
  // The PROMPT ERROR box goes away after a pause without reading a key, so the snapshots taken at
  // key reads miss it. This has to be set before Run.
  r.h.con.snapshotOnPause = true;
  r.LoadTwo();
  const size_t again = r.Command("1 2 3");
  r.h.con.Type("0\r");
  ASSERT_EQ(r.h.Run(), 0);
  // The result is an index, so 0 is a hit and only -1 means that no pause showed the text.
  EXPECT_GE(FirstPauseShowing(r.h.con, {" PROMPT ERROR "}), 0);
  EXPECT_FALSE(Shows(r.At(again), " Annexing ")) << "the command was not carried out";
}

// "6 2" is accepted with its file number dropped, and having two DataFiles loaded does not bring
// up the FILE PROMPT either.
TEST(ActionCommand, ProcessingIgnoresTheFileNumber) {
  ShellRun r;
  r.LoadTwo();
  const size_t selection = r.Command("6 2");
  r.h.con.Type("\r0\r");  // Enter leaves the selection
  ASSERT_EQ(r.h.Run(), 0);
  EXPECT_FALSE(Shows(r.At(selection), " FILE PROMPT "));
  EXPECT_FALSE(Shows(r.At(selection), " MAIN MENU ")) << "the main menu is closed meanwhile";
}

TEST(ActionsPanel, ShowsActionsFileNamesAndMemoryInTheMainMenu) {
  ShellRun r;
  r.LoadTwo();
  const size_t prompt = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_EQ(r.h.Run(), 0);
  const Screen& s = r.At(prompt);
  EXPECT_TRUE(Shows(s, " MAIN MENU "));
  EXPECT_TRUE(ShowsAt(s, 4, 4, "ACTIONS AVAILABLE:"));
  EXPECT_TRUE(ShowsAt(s, 4, 14, "[9] : DataBase Command Menu"));
  EXPECT_TRUE(ShowsAt(s, 40, 11, "[10]"));
  EXPECT_TRUE(ShowsAt(s, 44, 11, ": Help  --type the ACTION number"));
  EXPECT_TRUE(ShowsAt(s, 56, 12, "following a space"));
  EXPECT_TRUE(ShowsAt(s, 41, 5, "[1]"));
  EXPECT_TRUE(ShowsAt(s, 45, 5, ": C:\\SAMPLE.DAT"));
  EXPECT_TRUE(ShowsAt(s, 45, 6, ": C:\\SECOND.DAT"));
  EXPECT_TRUE(ShowsAt(s, 41, 8, "Memory free:     "));
  EXPECT_TRUE(ShowsAt(s, 39, 7, "\xC3"));   // the box's divider
  EXPECT_TRUE(ShowsAt(s, 78, 10, "\xD9"));  // and its corner
  // The attribute holds the background in its high four bits (5) and the foreground in its low
  // four (10).
  EXPECT_EQ(AttrAt(s, 4, 5), 0x5A) << "labels in light green on magenta";
  EXPECT_TRUE(ShowsAt(s, 2, 16, " ACTION? "));
}

// A second name declined at the creation question, then Enter: one file is loaded, and
// the panel names no second one.
TEST(ActionsPanel, ADeclinedSecondFileLeavesNoName) {
  ShellRun r;
  // NOPE.DAT does not exist, so its name leads to the creation question; n declines it, and the
  // last Enter answers the name prompt that follows with nothing.
  r.h.con.Type("SAMPLE\rNOPE\rn\r");
  const size_t prompt = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_EQ(r.h.Run(), 0);
  const Screen& s = r.At(prompt);
  EXPECT_EQ(r.h.c->data.loadedFileCount, 1);
  EXPECT_TRUE(ShowsAt(s, 45, 5, ": C:\\SAMPLE.DAT"));
  // After ": " the name field runs from column 47 to 77, which is 31 blanks, with the border at
  // 78. Any remainder of the declined name would break the match.
  EXPECT_TRUE(ShowsAt(s, 45, 6, ": " + std::string(31, ' ') + "\xB3"));
  EXPECT_FALSE(r.h.Exists("NOPE.DAT"));
}

// Names longer than 8.3 make long display names: the line keeps its end after "..."
// inside the box, and the menu beneath it stays as it was.
TEST(ActionsPanel, LongNamesKeepTheirEndInsideTheBox) {
  ShellRun r;
  std::filesystem::create_directories(r.h.dir.File("LONG_DIRECTORY_NAME"));
  r.h.WriteDataFile("LONG_DIRECTORY_NAME/SAMPLEFILENAMELONG.DAT", 5, {{1, "7400", "TI", 1, 5, 5, 1, 2, 14}});
  std::filesystem::create_directories(r.h.dir.File("D23456789"));
  r.h.WriteDataFile("D23456789/FOURTEEN_CHARS.DAT", 5, {{1, "7400", "TI", 1, 5, 5, 1, 2, 14}});
  // Typed in lower case and without the extension, yet the file is found and shown in upper case
  // with .DAT.
  r.h.con.Type("long_directory_name\\samplefilenamelong\r");
  r.h.con.Type("d23456789\\fourteen_chars\r");  // C:\D23456789\FOURTEEN_CHARS.DAT: 31
  const size_t prompt = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_EQ(r.h.Run(), 0);
  const Screen& s = r.At(prompt);
  // The name field has 31 columns: "..." and the last 15 characters of the name take 18, and "
  // (truncated)" takes the other 13, so the border stays at column 78. The second name is exactly
  // 31 long, the longest that is shown whole.
  EXPECT_TRUE(ShowsAt(s, 45, 5, ": ...ILENAMELONG.DAT  (truncated)\xB3"));
  // The mask keeps only the foreground. Column 66 belongs to the suffix, which starts at 65.
  EXPECT_EQ(AttrAt(s, 66, 5) & 0x0F, 15) << "\"  (truncated)\" in white";
  EXPECT_TRUE(ShowsAt(s, 45, 6, ": C:\\D23456789\\FOURTEEN_CHARS.DAT\xB3"));
  // These menu lines share rows with the lower part of the names box, so a name that ran over its
  // field and wrapped could damage them.
  EXPECT_TRUE(ShowsAt(s, 2, 6, "  [1] : Enter New Data to DataFile"));
  EXPECT_TRUE(ShowsAt(s, 2, 7, "  [2] : View/Edit Data in DataFile"));
}

}  // namespace
}  // namespace vlt::test
