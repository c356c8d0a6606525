// Start-up: the command-line option or the usage text, the title windows and
// the first name prompt, monochrome displays, and the exit sequence.
#include <gtest/gtest.h>

#include "calc/shell/command_line.h"
#include "calc/shell/title_windows.h"
#include "toolkit/windows.h"
#include "shell_fixture.h"

namespace vlt::test {
namespace {

TEST(CommandLine, OnlyTheSecondCharacterOfOneParameterCounts) {
  const struct {
    std::vector<std::string> params;
    CommandLineOption option;
  } cases[] = {
      {{}, CommandLineOption::None},
      {{"/c"}, CommandLineOption::SnowCheck},
      {{"/C"}, CommandLineOption::SnowCheck},
      {{"-c"}, CommandLineOption::SnowCheck},
      {{"xc"}, CommandLineOption::SnowCheck},
      {{"/cm"}, CommandLineOption::SnowCheck},
      {{"/m"}, CommandLineOption::Mono},
      {{"-M"}, CommandLineOption::Mono},
      {{"/x"}, CommandLineOption::Usage},
      {{"c"}, CommandLineOption::Usage},
      {{""}, CommandLineOption::Usage},
      {{"/c", "/m"}, CommandLineOption::Usage},
  };
  for (const auto& t : cases) {
    std::string shown;
    for (const auto& p : t.params) shown += "[" + p + "]";
    EXPECT_EQ(ParseCommandLine(t.params), t.option) << shown;
  }
}

TEST(StartUp, BadCommandLineShowsUsageAtRow14AndEndsWithCode1BeforeAnyKey) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/x"}, {"m"}, {"/c", "/m"}}) {
    CalcHarness h;  // an empty key script: any key read fails the test
    EXPECT_EQ(h.Run(args), 1) << args[0];
    EXPECT_TRUE(ShowsAt(h.screen(), 1, 14, "Usage: VLT [option]"));
    EXPECT_TRUE(ShowsAt(h.screen(), 1, 15, "  /c = snow-checking on"));
    EXPECT_TRUE(ShowsAt(h.screen(), 1, 16, "  /m = force Mono mode"));
    EXPECT_EQ(TextAt(h.screen(), 1, 2, 80), std::string(80, ' ')) << "the screen was cleared";
    EXPECT_FALSE(h.Exists("CHIP.BSE")) << "nothing ran before the usage text";
  }
}

TEST(StartUp, WithoutConsoleTheUsageGoesToStandardOutputAfterTheBanner) {
  CalcHarness h;
  h.c->pf.console = nullptr;
  h.c->pf.attachConsole = [](Platform&) {
    ADD_FAILURE() << "no console is needed for the usage text";
    return false;
  };
  ::testing::internal::CaptureStdout();
  const int code = h.Run({"/x"});
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 1);
  EXPECT_EQ(out,
            "VOLTARA version 1.00\nUsage: VLT [option]\n  /c = snow-checking on\n"
            "  /m = force Mono mode\n");
}

TEST(StartUp, NoConsoleToAttachEndsWithCode2) {
  CalcHarness h;
  h.c->pf.console = nullptr;
  h.c->pf.attachConsole = [](Platform& p) {
    p.consoleError = "no terminal";
    return false;
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(h.Run(), 2);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("no terminal"), std::string::npos);
  EXPECT_FALSE(h.Exists("CHIP.BSE"));
}

TEST(StartUp, ReachesTheFirstNamePromptUnderTheTitleWindows) {
  ShellRun r;
  const size_t prompt = r.Mark();
  r.h.con.Key(27);  // Esc at the first name, Esc again to abort
  r.h.con.Key(27);
  EXPECT_EQ(r.h.Run(), 0);
  const Screen& s = r.At(prompt);
  EXPECT_TRUE(ShowsAt(s, 21, 4, TitleArtRow("VOLTARA", 0)));
  EXPECT_TRUE(ShowsAt(s, 21, 6, TitleArtRow("VOLTARA", 2)));
  EXPECT_TRUE(Shows(s, " INPUT FILE INITIALIZATION "));
  EXPECT_TRUE(Shows(s, " Input Filename 1  > "));
  EXPECT_EQ(r.h.con.pauses.front(), 900) << "the start-up pause comes first";
}

// Every wait of a run, in order: start-up, the title windows, reading CHIP.BSE (a bar
// step of 1 ms and 2 ms for each record after the first, 2 ms for the first), the
// Reading box's close and the end of the DataBase opening, the DataFile's bar steps,
// File read and closed, the pause before the second name, and the exit sequence.
TEST(StartUp, EveryWaitOfARunComesInItsPlace) {
  ShellRun r;
  r.h.WriteDataBase("CHIP.BSE", {{1, "7400", "TI", 0, 5.25, 0, 12, 22, 14},
                                 {2, "7404", "TI", 0, 5.25, 0, 12, 24, 14},
                                 {3, "7408", "TI", 0, 5.25, 0, 15, 24, 14}});
  r.h.WriteDataFile("SAMPLE.DAT", 5, {{1, "7400", "TI", 2, 5.25, 5, 12, 22, 14},
                                      {2, "7404", "TI", 1, 5.25, 5, 12, 24, 14},
                                      {3, "7408", "TI", 1, 5.25, 5, 15, 24, 14}});
  r.LoadTwo();
  r.Command("0");
  ASSERT_EQ(r.h.Run(), 0);
  EXPECT_EQ(r.h.con.pauses, (std::vector<int>{900, 100, 100,       // start-up, title windows
                                              2, 1, 2, 1, 2,       // three DataBase records
                                              100, 100,            // Reading box, DataBase open
                                              2, 2, 600,           // three SAMPLE.DAT records
                                              150, 600,            // second name, one record
                                              1500, 500}));        // summary, exit
}

TEST(StartUp, TitleArtRowsAreFortyOneColumnsOfLineDrawing) {
  for (int row = 0; row < 3; ++row) {
    const std::string art = TitleArtRow("VOLTARA", row);
    EXPECT_EQ(art.size(), 41u) << row;
    for (unsigned char ch : art) EXPECT_TRUE(ch == ' ' || (ch >= 179 && ch <= 218)) << row;
  }
}

// Runs to the first prompt and aborts there; returns the screen at the prompt.
Screen StartAndAbort(ShellRun& r, const std::vector<std::string>& args) {
  const size_t prompt = r.Mark();
  r.h.con.Key(27);
  r.h.con.Key(27);
  EXPECT_EQ(r.h.Run(args), 0);
  return r.At(prompt);
}

TEST(StartUp, SnowCheckingOnlyWithTheOption) {
  for (const auto& [args, snow] : {std::pair<std::vector<std::string>, bool>{{"/c"}, true},
                                   {{"xc"}, true},
                                   {{}, false}}) {
    ShellRun r;
    StartAndAbort(r, args);
    EXPECT_EQ(r.h.c->tk.snowCheck, snow);
    EXPECT_EQ(r.h.c->shell.snowOption, snow);
  }
}

TEST(StartUp, MonoOptionKeepsTheColourModeAndDrawsInMonochrome) {
  ShellRun colour, mono;
  const Screen colourScreen = StartAndAbort(colour, {});
  const Screen monoScreen = StartAndAbort(mono, {"/m"});
  EXPECT_TRUE(mono.h.c->tk.monoMode);
  EXPECT_FALSE(colour.h.c->tk.monoMode);
  EXPECT_EQ(mono.h.screen().videoMode, 3) << "no mode switch";
  // The shade of the main screen: bright in monochrome, light blue in colour.
  EXPECT_EQ(AttrAt(monoScreen, 1, 24), 15);
  EXPECT_EQ(AttrAt(colourScreen, 1, 24), 9);
}

TEST(StartUp, MonochromeConsoleRunsInModeSevenAndKeepsIt) {
  ShellRun r;
  r.h.con.colour = false;
  const Screen s = StartAndAbort(r, {});
  EXPECT_TRUE(r.h.c->tk.monoMode);
  EXPECT_EQ(s.videoMode, 7);
  EXPECT_EQ(r.h.screen().videoMode, 7) << "the start-up mode is restored at exit";
}

TEST(StartUp, NormalRunEndsWithTheClosingSummaryAndCodeZero) {
  ShellRun r;
  r.h.con.snapshotOnPause = true;
  r.LoadOne();
  r.Command("0");
  EXPECT_EQ(r.h.Run(), 0);
  EXPECT_GE(FirstPauseShowing(r.h.con, {" I/O INFORMATION ", "SAMPLE.DAT", "  -unchanged"}), 0);
  const Screen& end = r.h.screen();
  EXPECT_FALSE(CursorHidden(end));
  EXPECT_EQ(r.h.c->tk.cur.attr, 7) << "light grey on black at exit";
  EXPECT_EQ(WindowDepth(r.h.c->tk), 0);
}

TEST(StartUp, AbortAtTheFirstNameSkipsTheMainMenu) {
  ShellRun r;
  r.h.con.snapshotOnPause = true;
  StartAndAbort(r, {});
  EXPECT_GE(FirstPauseShowing(r.h.con, {" Program Aborted"}), 0);
  EXPECT_LT(FirstPauseShowing(r.h.con, {" MAIN MENU "}), 0);
}

}  // namespace
}  // namespace vlt::test
