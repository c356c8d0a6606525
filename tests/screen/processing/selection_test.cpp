// The selection of files to process: the table of open files, the command
// parser's boxes and what each command leads to, help at the prompt, the
// common Assigned Vcc prompt and the repetition of cycles.
#include <gtest/gtest.h>

#include "processing_run.h"

namespace vlt::test {
namespace {

// Where the first message line of a " COMMAND PARSING ERROR " box stands: row 11 after
// the empty first line, or row 10 when a three-line message scrolled the box up by one.
constexpr int kBoxTextCol = 17, kBoxTextRow = 11;

::testing::AssertionResult ShowsBoxMessage(const Screen& s, const std::string& text) {
  // The scrolled position is tried first. If neither row matches, the result for the normal row is
  // returned, so a failure message speaks of that row only.
  if (ShowsAt(s, kBoxTextCol, kBoxTextRow - 1, text)) return ::testing::AssertionSuccess();
  return ShowsAt(s, kBoxTextCol, kBoxTextRow, text);
}

// The help window shows the topic: its heading, or its number while the texts are not built.
::testing::AssertionResult ShowsHelpTopic(const Screen& s, int topic, const std::string& heading) {
  // Without the help window the check fails at once, so the same words elsewhere on the screen
  // cannot pass for help.
  if (Find(s, " HELP! ").first == 0) return ::testing::AssertionFailure() << DumpScreen(s);
  if (Find(s, heading).first != 0 || Find(s, "NUMBER " + std::to_string(topic)).first != 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "help topic " << topic << " not shown\n" << DumpScreen(s);
}

// What follows the command and its boxes: the end of processing, a fresh prompt, the results of
// one file, or the common Vcc prompt for both.
enum class Outcome { Exit, Reprompt, Slot1, Slot2, Both };

struct ParserCase {
  const char* command;             // typed at the prompt, Enter included
  // Each entry also stands for one key that the test must supply to close that box.
  std::vector<std::string> boxes;  // first message line of each box, in order
  Outcome outcome;
};

const ParserCase kParserCases[] = {
    {"0\r", {}, Outcome::Exit},
    {"\r", {}, Outcome::Exit},
    {"\x1b", {}, Outcome::Exit},
    {"1\r", {}, Outcome::Slot1},
    {"2\r", {}, Outcome::Slot2},
    {"12\r", {}, Outcome::Both},
    {"21\r", {}, Outcome::Both},
    {"1 2\r", {}, Outcome::Slot1},
    {"1~2\r", {}, Outcome::Both},
    {"11\r", {" '1' is repeated in the command line."}, Outcome::Reprompt},
    {"01\r", {" If exiting, '0' must be entered alone."}, Outcome::Reprompt},
    {"10\r", {" Exit command '0' ignored in the command line."}, Outcome::Slot1},
    {"102\r", {" Exit command '0' ignored in the command line."}, Outcome::Both},
    {"13\r", {" Unused numbers ignored in command line."}, Outcome::Slot1},
    {"1x2\r", {" Non-numeric characters ignored in command line."}, Outcome::Both},
    {"2x4\r", {" Non-numeric characters and unused numbers "}, Outcome::Slot2},
    {"1x0\r",
     {" Exit command '0' ignored in the command line.", " Non-numeric characters ignored in command line."},
     Outcome::Slot1},
    {"13333333332\r", {" Unused numbers ignored in command line."}, Outcome::Both},
    {"x1\r", {" 'x' is not recognized in the first digit."}, Outcome::Reprompt},
    {"x\r", {" Non-numeric char not recognized."}, Outcome::Reprompt},
    {"5\r", {" '5' is not used."}, Outcome::Reprompt},
    {"35\r", {" '3' is not recognized in the first digit. "}, Outcome::Reprompt},
    // Nothing left to process once the ignored characters are dropped.
    {"~\r", {" The command line names no file to process."}, Outcome::Reprompt},
    {"~3\r", {" The command line names no file to process."}, Outcome::Reprompt},
    {"~x0\r",
     {" Exit command '0' ignored in the command line.", " The command line names no file to process."},
     Outcome::Reprompt},
};

TEST(SelectionParser, EachCommandShowsItsBoxesAndLeadsToItsOutcome) {
  for (const ParserCase& pc : kParserCases) {
    SCOPED_TRACE(std::string("command ") + pc.command);
    ProcessingRun run;
    run.LoadBoth();
    run.h.con.Type(pc.command);
    for (size_t i = 0; i < pc.boxes.size(); ++i) run.h.con.Key(' ');
    // These keys finish the run after the command. A new prompt gets 0; one file gets "n" to the
    // save offer and Enter to leave the selection; both files need the common Vcc of 10 before
    // that.
    switch (pc.outcome) {
      case Outcome::Exit: break;
      case Outcome::Reprompt: run.h.con.Type("0\r"); break;
      case Outcome::Slot1:
      case Outcome::Slot2: run.h.con.Type("n\r"); break;
      case Outcome::Both: run.h.con.Type("10\rn\r"); break;
    }
    ASSERT_TRUE(run.Process());

    // Each typed character takes one key read, so the command's length is the index of the first
    // read after it. For "1x0" and Enter this is 4: the boxes stand at reads 4 and 5, and the next
    // screen is read 6.
    size_t at = std::string(pc.command).size();
    for (const std::string& box : pc.boxes) {
      ASSERT_LT(at, run.reads().size());
      EXPECT_TRUE(ShowsBoxMessage(run.reads()[at], box));
      ++at;
    }
    // An exit must ask for nothing more, so the reads end with the command itself: two for "0" and
    // Enter, one for Esc.
    if (pc.outcome == Outcome::Exit) {
      EXPECT_EQ(run.reads().size(), at);
      continue;
    }
    ASSERT_LT(at, run.reads().size());
    const Screen& next = run.reads()[at];
    using namespace results_at;
    switch (pc.outcome) {
      case Outcome::Reprompt:
        EXPECT_EQ(Find(next, " COMMAND PARSING ERROR ").first, 0);
        // The blanks after the mark show that the rejected command was cleared from the field.
        EXPECT_TRUE(ShowsAt(next, 13, 17, " >           "));
        break;
      case Outcome::Slot1:
        EXPECT_TRUE(ShowsAt(next, kTypCurrent, kRow, "    0.025"));
        break;
      case Outcome::Slot2:
        EXPECT_TRUE(ShowsAt(next, kTypCurrent, kRow, "    0.280"));
        break;
      case Outcome::Both: {
        EXPECT_NE(Find(next, " Enter Assigned Vcc for this combination of input files: ").first, 0);
        // The next read is still at the Vcc prompt, so the save offer with the results is searched
        // for from there on.
        const Screen* offer = run.ReadShowing(" Save this data in text file?", at);
        ASSERT_NE(offer, nullptr);
        // The sum of the two single results above: 0.025 + 0.280 = 0.305 A. At the common Vcc of
        // 10 the typical power is 0.305 * 10 = 3.050 W, whatever Vcc each file has of its own.
        EXPECT_TRUE(ShowsAt(*offer, kTypCurrent, kRow, "    0.305"));
        EXPECT_TRUE(ShowsAt(*offer, kTypPower, kRow, "    3.050"));
        break;
      }
      case Outcome::Exit: break;
    }
  }
}

TEST(SelectionTable, ListsOpenFilesWithTheirVccAndNames) {
  ProcessingRun run;
  run.LoadBoth();
  run.h.con.Type("0\r");
  ASSERT_TRUE(run.Process());
  // The first read is already the selection prompt, so its screen shows the table before any key
  // has had an effect.
  const Screen& s = run.reads().front();
  // Window at column 12, row 3: its text area starts at column 13, row 4.
  EXPECT_TRUE(ShowsAt(s, 32, 3, " Input Selection "));
  EXPECT_TRUE(ShowsAt(s, 13, 5, "  \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2"));
  EXPECT_TRUE(ShowsAt(s, 65, 5, "\xC4\xBF"));
  EXPECT_TRUE(ShowsAt(s, 15, 8, "\xC3\xC4"));
  EXPECT_TRUE(ShowsAt(s, 15, 11, "\xC0\xC4"));
  EXPECT_TRUE(ShowsAt(s, 66, 11, "\xD9"));
  EXPECT_TRUE(ShowsAt(s, 15, 6, "\xB3        \xB3 ASSG'D \xB3"));
  EXPECT_TRUE(ShowsAt(s, 15, 7, "\xB3 SELECT \xB3  Vcc   \xB3            FILENAME"));
  EXPECT_TRUE(ShowsAt(s, 15, 9, "\xB3 [1] :  \xB3   5.00 \xB3 C:\\SAMPLE.DAT"));
  EXPECT_TRUE(ShowsAt(s, 15, 10, "\xB3 [2] :  \xB3  12.00 \xB3 C:\\SECOND.DAT"));
  EXPECT_TRUE(ShowsAt(s, 13, 13, " Enter the numbers corresponding to the files you want"));
  EXPECT_TRUE(ShowsAt(s, 13, 14, " processed for the calculation of the required current."));
  EXPECT_TRUE(ShowsAt(s, 13, 15, " No spaces necessary.  To exit, press <Enter>."));
  EXPECT_TRUE(ShowsAt(s, 13, 17, " >"));
  // Lines yellow, headings light green, entries white, instructions in the window's colour (on blue).
  EXPECT_TRUE(AttrRun(s, 15, 5, 52, 0x1E));
  // In an attribute the high digit is the background and the low digit the text colour: 0x1A is
  // light green on blue.
  EXPECT_TRUE(AttrRun(s, 25, 6, 7, 0x1A));
  EXPECT_TRUE(AttrRun(s, 46, 7, 8, 0x1A));
  EXPECT_TRUE(AttrRun(s, 17, 9, 5, 0x1F));
  EXPECT_TRUE(AttrRun(s, 27, 10, 5, 0x1F));
  EXPECT_TRUE(AttrRun(s, 13, 13, 54, 0x1B));
}

// A header may hold an ASSIGNED Vcc of 0 (the calculator never writes one): the file still
// has its row, as it has its number.
TEST(SelectionTable, AFileAtZeroVoltsHasItsRow) {
  ProcessingRun run;
  run.LoadSlot(1, "ZERO.DAT", 0.0, kExample);
  run.LoadSlot(2, "SECOND.DAT", 12.0, kSecond);
  run.h.con.Type("1\rn\r");
  ASSERT_TRUE(run.Process());
  const Screen& s = run.reads().front();
  EXPECT_TRUE(ShowsAt(s, 15, 9, "\xB3 [1] :  \xB3   0.00 \xB3 C:\\ZERO.DAT"));
  EXPECT_TRUE(ShowsAt(s, 15, 10, "\xB3 [2] :  \xB3  12.00 \xB3 C:\\SECOND.DAT"));
  EXPECT_TRUE(ShowsAt(s, 15, 11, "\xC0\xC4"));
  const Screen* offer = run.ReadShowing(" Save this data in text file?");
  ASSERT_NE(offer, nullptr);
  using namespace results_at;
  EXPECT_TRUE(ShowsAt(*offer, kTypCurrent, kRow, "    0.025"));
  EXPECT_TRUE(ShowsAt(*offer, kTypPower, kRow, "    0.000")) << "processed at its own 0 V";
}

TEST(SelectionPrompt, F1ShowsTheSelectionHelpAndAsksAgain) {
  ProcessingRun run;
  run.LoadBoth();
  run.h.con.Type("1");
  run.h.con.Ext(key::kF1);
  run.h.con.Type(" 0\r");
  ASSERT_TRUE(run.Process());
  // The reads count from 0: "1", F1, the space that closes the help, "0", Enter. Read 2 therefore
  // sees the help and read 3 the prompt asked again. Had the "1" survived, the command would have
  // become "10" and processed file 1.
  EXPECT_TRUE(ShowsHelpTopic(run.reads()[2], 19, "DATAFILE PROCESSING SELECTION"));
  EXPECT_TRUE(ShowsAt(run.reads()[3], 13, 17, " >           "));
}

// An answer at the common Assigned Vcc prompt after the command 12.
struct VccCase {
  const char* name;
  std::vector<KeyCode> keys;
  // True only if the " PROMPT ERROR " box must appear; the test also fails when the box shows up
  // in a case marked false.
  bool promptError;
  // The common Vcc times 0.305 A, rounded to what the cell shows: .5 gives 0.1525, shown as 0.153,
  // and 99999 gives 30499.695, which fills all nine places.
  const char* typPower;  // shown typical power of both files
};

std::vector<KeyCode> Chars(const std::string& s) {
  std::vector<KeyCode> k;
  // Going through unsigned char keeps codes above 127 from turning negative.
  for (unsigned char ch : s) k.push_back(KeyCode{ch, 0});
  return k;
}

TEST(CommonVccPrompt, AcceptsNumbersAndZeroRefusesLettersIgnoresEscAndShowsHelp) {
  std::vector<KeyCode> escThenHelp = Chars("7\x1b");
  escThenHelp.push_back(KeyCode{0, key::kF1});
  escThenHelp.push_back(KeyCode{' ', 0});
  for (KeyCode k : Chars("10\r")) escThenHelp.push_back(k);
  const VccCase cases[] = {
      {"ten", Chars("10\r"), false, "    3.050"},
      {"zero", Chars("0\r"), false, "    0.000"},
      {"Enter alone", Chars("\r"), false, "    0.000"},
      {"decimal", Chars(".5\r"), false, "    0.153"},
      {"letters", Chars("ab\r10\r"), true, "    3.050"},
      {"too large for the Vcc cells", Chars("100000\r10\r"), false, "    3.050"},
      {"the largest the Vcc cells show", Chars("99999\r"), false, "30499.695"},
      // A longer line counts with its first 8 characters; the rest is dropped.
      {"nine characters", Chars("000000005\r"), false, "    0.000"},
      {"eleven characters", Chars("00000001234\r"), false, "    0.305"},
      {"a line longer than the window's row", Chars("0000000100000000\r"), false, "    0.305"},
      {"Esc, F1", escThenHelp, false, "    3.050"},
  };
  for (const VccCase& vc : cases) {
    SCOPED_TRACE(vc.name);
    ProcessingRun run;
    run.LoadBoth();
    run.h.con.Type("12\r");
    for (KeyCode k : vc.keys) run.h.con.keys.push_back(k);
    run.h.con.Type("n\r");
    ASSERT_TRUE(run.Process());
    const Screen* prompt = run.ReadShowing(" Assign Vcc Prompt Box ");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(ShowsAt(*prompt, 7, 18, " Enter Assigned Vcc for this combination of input files: "));
    EXPECT_EQ(run.PauseShowing(" PROMPT ERROR ") != nullptr, vc.promptError);
    const Screen* offer = run.ReadShowing(" Save this data in text file?");
    ASSERT_NE(offer, nullptr);
    using namespace results_at;
    EXPECT_TRUE(ShowsAt(*offer, kTypCurrent, kRow, "    0.305"));
    EXPECT_TRUE(ShowsAt(*offer, kTypPower, kRow, vc.typPower));
    const Screen* help = run.ReadShowing(" HELP! ");
    EXPECT_EQ(help != nullptr, vc.name == std::string("Esc, F1"));
    if (help != nullptr) {
      EXPECT_TRUE(ShowsHelpTopic(*help, 15, "ASSIGNED Vcc"));
    }
  }
}

}  // namespace
}  // namespace vlt::test
