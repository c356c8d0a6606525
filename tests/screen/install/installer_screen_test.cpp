// How the installer draws: its colour settings 2..5 on colour and monochrome
// displays, its DOS error boxes (all " I/O ERROR " in red), and the help of
// the two target prompts.
#include <gtest/gtest.h>

#include "install/installer_errors.h"
#include "support/install_harness.h"

namespace vlt::test {
namespace {

constexpr uint8_t kEsc = 27;

// Each row gives a colour setting, whether /m is passed, and the attributes expected on the first
// screen. An attribute byte holds the background in its high digit and the foreground in its low
// one, so 0x2E is yellow on green. On colour, settings 2 and 5 agree, as do 3 and 4; with /m the
// video mode is 3 in every row and only the start text differs.
TEST(InstallerScreen, ColourSettingsPickTheVideoModeAndMonochromeTheGreys) {
  struct Case {
    int setting;
    bool mono;
    int videoMode;
    uint8_t startText, legend, shade;
  } cases[] = {
      {2, false, 2, 0x0E, 0x0B, 0x10}, {3, false, 3, 0x2E, 0x1B, 0x10},
      {4, false, 3, 0x2E, 0x1B, 0x10}, {5, false, 2, 0x0E, 0x0B, 0x10},
      {2, true, 3, 0x07, 0x0F, 0x0F},  {3, true, 3, 0x0F, 0x0F, 0x0F},
      {4, true, 3, 0x07, 0x0F, 0x0F},  {5, true, 3, 0x0F, 0x0F, 0x0F},
  };
  for (const Case& c : cases) {
    ins::Package p = TestPackage({"A.TXT"});
    p.colourSetting = c.setting;
    InstallHarness h(p);
    h.con.snapshotOnRead = true;
    h.con.Key(kEsc);
    h.con.Key(kEsc);
    EXPECT_EQ(h.Run(c.mono ? std::vector<std::string>{"/m"} : std::vector<std::string>{}), 0);
    // Screen 0 is taken at the first key read, before either Esc has been handled.
    const Screen& s = h.con.snapshots.at(0);
    const std::string what = "setting " + std::to_string(c.setting) + (c.mono ? " mono" : "");
    EXPECT_EQ(s.videoMode, c.videoMode) << what;
    EXPECT_EQ(AttrAt(s, 21, 16), c.startText) << what << "\n" << DumpScreen(s);
    EXPECT_EQ(AttrAt(s, 22, 20), c.legend) << what;
    EXPECT_EQ(AttrAt(s, 1, 24), c.shade) << what;
    EXPECT_EQ(GetCell(s, 1, 24).ch, 178) << what;
  }
}

// The boxes are called directly, without running the installer. The blank answers error 2, then x
// and a answer error 152; false from both calls means no retry.
TEST(InstallerScreen, EveryDosErrorBoxIsAnIoErrorInRed) {
  InstallHarness h(TestPackage({"A.TXT"}));
  h.con.snapshotOnRead = true;
  h.con.Key(' ');
  h.con.Key('x');  // a wrong answer rings the bell
  h.con.Key('a');
  EXPECT_FALSE(ReportDosError(h.ic->tk, ins::kDosErrors, 2, 12));
  EXPECT_FALSE(ReportDosError(h.ic->tk, ins::kDosErrors, 152, 12));
  const Screen& notFound = h.con.snapshots.at(0);
  EXPECT_TRUE(ShowsAt(notFound, 29, 12, "\xC9\xCD\xCD\xCD\xCD\xCD I/O ERROR "));
  EXPECT_TRUE(ShowsAt(notFound, 30, 14, " Input file not found"));
  EXPECT_TRUE(AttrRun(notFound, 30, 14, 22, 0x4E));  // yellow on red
  EXPECT_TRUE(AttrRun(notFound, 29, 12, 1, 0x4F));
  // Screen 1 is the first read of the second box, before the x; the read after the x would be
  // screen 2.
  const Screen& notReady = h.con.snapshots.at(1);
  EXPECT_TRUE(ShowsAt(notReady, 28, 14, "     Drive not ready,"));
  EXPECT_TRUE(ShowsAt(notReady, 28, 17, "   (A)bort, (R)etry? >"));
}

TEST(InstallerScreen, F1AtTheTargetPromptsShowsTheirHelp) {
  InstallHarness h(TestPackage({"A.TXT"}));
  h.WriteSource("A.TXT", 5);
  h.con.snapshotOnRead = true;
  h.con.Key(' ');
  h.con.Ext(59);   // drive prompt help
  h.con.Key(' ');
  h.con.Type("d");
  h.con.Key(13);
  h.con.Ext(59);   // directory prompt help
  h.con.Key(' ');
  h.con.Key(kEsc);
  h.con.Key(kEsc);
  EXPECT_EQ(h.Run(), 0);
  bool drive = false, directory = false;
  // All lines of a help text must stand on one and the same screen, so pieces from different
  // screens can't add up to a pass.
  for (const Screen& s : h.con.snapshots) {
    drive = drive || (ShowsAt(s, 22, 17, " Enter the drive letter you want the") &&
                      ShowsAt(s, 22, 18, " Installation files to be copied to.") &&
                      ShowsAt(s, 22, 20, "             Hit any key...") &&
                      AttrAt(s, 35, 20) == 0xB0);  // blinking black on cyan
    directory = directory || (ShowsAt(s, 20, 15, " The default directory name is already") &&
                              ShowsAt(s, 20, 18, " desired directory name for your package."));
  }
  EXPECT_TRUE(drive);
  EXPECT_TRUE(directory);
}

}  // namespace
}  // namespace vlt::test
