// The FILE PROMPT window: its layout and every kind of answer.
#include <gtest/gtest.h>

#include <optional>

#include "calc/shell/file_prompt.h"
#include "toolkit/windows.h"
#include "shell_fixture.h"

namespace vlt::test {
namespace {

// Asks question 2 with `loaded` files; keys are the answers typed.
struct PromptRun {
  ShellRun r;
  // Neither 0 (no file) nor a slot number, so a prompt that never returned cannot pass for an
  // answer.
  int16_t answer = -1;
  // Nothing is read from disk: the count and display names are set directly, and Run is not used,
  // so the first key queued goes to the prompt itself.
  explicit PromptRun(int loaded) {
    r.h.c->data.loadedFileCount = loaded;
    r.h.c->data.File(Slot::First).displayName = "A.DAT";
    r.h.c->data.File(Slot::Second).displayName = loaded == 2 ? "B.DAT" : "";
  }
  // Keys must be queued before this call, which runs the prompt to its end. A failed ASSERT_TRUE
  // leaves only Ask, not the calling test; `answer` then stays -1 and the caller's check fails
  // too.
  void Ask(int question = 2) {
    ASSERT_TRUE(r.h.Call([&](CalcContext& c) { answer = Number(ShowFilePrompt(c.tk, c.data, question)); }));
  }
  // The file number of an answer, 0 for none.
  static int16_t Number(std::optional<Slot> slot) {
    return slot ? static_cast<int16_t>(SlotNumber(*slot)) : int16_t{0};
  }
};

TEST(FilePrompt, ShowsTheSyntaxTheFilesAndTheQuestion) {
  PromptRun p(2);
  const size_t first = p.r.Mark();
  p.r.h.con.Type("1\r");
  p.Ask();
  EXPECT_EQ(p.answer, 1);
  const Screen& s = p.r.At(first);
  EXPECT_TRUE(Shows(s, " FILE PROMPT "));
  EXPECT_TRUE(ShowsAt(s, 17, 7, "   Use this command syntax at the ACTION"));
  EXPECT_TRUE(ShowsAt(s, 17, 10, "           [ACTION#]  [file#]"));
  EXPECT_EQ(AttrAt(s, 29, 10), 0x6E) << "ACTION# in yellow";
  // Column 28 is the opening bracket, after 11 blanks from column 17. Both attributes have
  // background 6 and differ only in the foreground.
  EXPECT_EQ(AttrAt(s, 28, 10), 0x6F) << "brackets in the window's colour";
  EXPECT_TRUE(ShowsAt(s, 17, 13, "   [0] : EXIT"));
  EXPECT_TRUE(ShowsAt(s, 17, 14, "   [1] : A.DAT"));
  EXPECT_TRUE(ShowsAt(s, 17, 15, "   [2] : B.DAT"));
  EXPECT_TRUE(ShowsAt(s, 17, 17, " Which file to start View/Edit session? "));
  EXPECT_EQ(WindowDepth(p.r.h.c->tk), 0) << "the window is closed after the answer";
}

// `first` is a plain function pointer, so the lambdas in the table must not capture anything.
struct AnswerCase {
  const char* what;
  int loaded;
  void (*first)(HeadlessConsole& con);  // the first answer
  std::string then;                      // the keys after it
  int16_t answer;
  std::vector<std::string> shown;        // at the first key after the first answer
  std::vector<std::string> notShown;
};

// A number above 2 opens a box, so its `then` starts with a blank to close it. Number 2 with one
// DataFile loaded is asked again without a box, and F2 is passed over.
const AnswerCase kAnswers[] = {
    {"Esc", 2, [](HeadlessConsole& con) { con.Key(27); }, "", 0, {}, {}},
    {"above 2", 2, [](HeadlessConsole& con) { con.Type("3\r"); }, " 2\r", 2,
     {" ACTION ERROR ", " Selected File number exceeds"}, {}},
    {"not loaded", 1, [](HeadlessConsole& con) { con.Type("2\r"); }, "1\r", 1,
     {" Which file to start View/Edit session? "}, {" ACTION ERROR "}},
    {"F1", 2, [](HeadlessConsole& con) { con.Ext(key::kF1); }, " 1\r", 1, {"       ASSIGNED Vcc"}, {}},
    {"F2", 2, [](HeadlessConsole& con) { con.Ext(key::kF2); }, "2\r", 2, {}, {" HELP! "}},
};

TEST(FilePrompt, EveryKindOfAnswer) {
  for (const AnswerCase& t : kAnswers) {
    PromptRun p(t.loaded);
    t.first(p.r.h.con);
    const size_t next = p.r.Mark();
    p.r.h.con.Type(t.then);
    p.Ask();
    EXPECT_EQ(p.answer, t.answer) << t.what;
    // Esc ends the prompt at once; no later key is read, so there is no screen to look at.
    if (t.then.empty()) continue;
    EXPECT_TRUE(ShowsTexts(p.r.At(next), t.shown, t.notShown)) << t.what;
  }
}

TEST(FilePrompt, NotANumberShowsPromptErrorAndClearsTheAnswer) {
  PromptRun p(2);
  p.r.h.con.snapshotOnPause = true;
  p.r.h.con.Type("x\r");
  const size_t again = p.r.Mark();
  p.r.h.con.Type("2\r");
  p.Ask();
  EXPECT_EQ(p.answer, 2);
  EXPECT_GE(FirstPauseShowing(p.r.h.con, {" PROMPT ERROR "}), 0);
  // The blanks after the question are part of the check: they show that the rejected x was erased.
  EXPECT_TRUE(ShowsAt(p.r.At(again), 17, 17, " Which file to start View/Edit session?         "));
}

TEST(FilePrompt, LongestQuestionKeepsItsAnswerFieldInsideTheWindow) {
  PromptRun p(2);
  const size_t first = p.r.Mark();
  p.r.h.con.Type("1\r");
  p.Ask(3);
  const Screen& s = p.r.At(first);
  EXPECT_TRUE(ShowsAt(s, 17, 17, " Which file to write to disk in ASCII text? "));
  // The question fills 44 columns, 17 to 60. An answer field too wide for the rest of the row
  // would spill onto row 18, so its 48 columns must be blank.
  EXPECT_TRUE(ShowsAt(s, 17, 18, std::string(48, ' '))) << "nothing wrapped onto the last row";
}

}  // namespace
}  // namespace vlt::test
