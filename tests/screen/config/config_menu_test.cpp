// The configuration menu: every toggle with its value text in colour and
// monochrome, the run-time switches it applies, the colour change that
// redraws the screen, and the single write when the menu is left.
#include <gtest/gtest.h>

#include "config_fixture.h"

namespace vlt::test {
namespace {

// One row of the toggle table: the item to choose, the texts expected around the choice, and the
// byte expected in the executable afterwards.
struct ToggleCase {
  // Selects the monochrome set-up of ConfigRun, under which item 4 uses other words for the same
  // stored values.
  bool mono;
  int item;
  const char* before;
  const char* after;
  int offset;        // the stored byte
  uint8_t stored;    // its value after the toggle
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter
// when a case fails, instead of dumping its raw bytes.
void PrintTo(const ToggleCase& t, std::ostream* os) {
  *os << (t.mono ? "mono" : "colour") << " item " << t.item;
}

class Toggle : public ::testing::TestWithParam<ToggleCase> {};

// Each case chooses one item, then leaves with 0. The value is checked in four places: on the
// screen before, on the screen after, in the run's settings and in the file.
TEST_P(Toggle, ChangesItsValueTextAndIsWrittenOnLeaving) {
  const ToggleCase& t = GetParam();
  ConfigRun r(t.mono);
  // A mark taken before typing names the snapshot made when the first of those keys is read, so
  // this one shows the menu before the toggle and the next one shows it after.
  const size_t first = r.Mark();
  r.h.con.Type(std::to_string(t.item) + "\r");
  const size_t second = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_EQ(MenuValue(r.At(first), t.item), t.before);
  EXPECT_EQ(MenuValue(r.At(second), t.item), t.after);
  EXPECT_EQ(ItemValueText(r.h.c->tk, r.h.c->settings, t.item), t.after) << "the toggle holds for the rest of the run";
  EXPECT_EQ(r.FileByte(t.offset), t.stored);
  // The comparison stops at kBlockAt because the block itself changes: besides the toggled byte it
  // receives its own position.
  EXPECT_EQ(r.Program().substr(0, kBlockAt), r.program.substr(0, kBlockAt));
}

// Item 3 is absent because it opens the password dialog instead of flipping a value. Item 4 goes
// from the shipped 3 to 2 in both display modes, and just the wording differs.
INSTANTIATE_TEST_SUITE_P(
    Items, Toggle,
    ::testing::Values(ToggleCase{false, 1, "off", "on", stored::kWindowSound, 1},
                      ToggleCase{false, 2, "on", "off", stored::kErrorSound, 0},
                      ToggleCase{false, 4, "Color", "Text", stored::kColourSetting, 2},
                      ToggleCase{false, 5, "Confirm", "Auto", stored::kTransfer, 0},
                      ToggleCase{true, 1, "off", "on", stored::kWindowSound, 1},
                      ToggleCase{true, 2, "on", "off", stored::kErrorSound, 0},
                      ToggleCase{true, 4, "Bright", "Normal", stored::kColourSetting, 2},
                      ToggleCase{true, 5, "Confirm", "Auto", stored::kTransfer, 0}));

TEST(ConfigurationMenu, TogglesTakeEffectAsTheRunTimeSwitches) {
  ConfigRun r;
  // The three items are chosen in one visit, so a later choice must not undo an earlier one.
  r.h.con.Type("1\r2\r5\r0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_TRUE(r.h.c->tk.windowSound);
  EXPECT_FALSE(r.h.c->tk.errorSound);
  EXPECT_FALSE(r.h.c->settings.transferConfirm);
}

TEST(ConfigurationMenu, ColourToggleSwitchesTheVideoModeAndRedrawsTheScreen) {
  ConfigRun r;
  // The two snow values start out different on purpose: the menu is handed snowOption, and
  // snowCheck turning false shows that the mode switch set it again from that option.
  r.h.c->shell.snowOption = false;
  r.h.c->tk.snowCheck = true;
  r.h.con.Type("4\r");
  const size_t after = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_TRUE(r.RunMenu());
  // This is the screen at the read of the closing 0, after the switch and redraw but with the menu
  // still open.
  const Screen& s = r.At(after);
  EXPECT_EQ(s.videoMode, 2);
  EXPECT_FALSE(r.h.c->tk.snowCheck);
  EXPECT_TRUE(ShowsAt(s, 42, 25, "\xB3  Text "));
  EXPECT_TRUE(ShowsAt(s, 31, 9, " CONFIGURATION MENU "));
  // Under Text the window's interior is black.
  EXPECT_EQ(AttrAt(s, 25, 12) >> 4, 0);
  EXPECT_EQ(r.h.c->tk.colourSetting, 2);
}

TEST(ConfigurationMenu, MonochromeColourToggleOnlyChangesTheTextAndItsColour) {
  ConfigRun r(true);
  const size_t first = r.Mark();
  r.h.con.Type("4\r");
  const size_t second = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_TRUE(r.RunMenu());
  // Mode 7 has to survive the toggle; just the attribute moves, from 0x0F (bright) to 0x07
  // (normal).
  EXPECT_EQ(r.At(second).videoMode, 7);
  EXPECT_EQ(AttrAt(r.At(first), 25, 12), 0x0F);
  EXPECT_EQ(AttrAt(r.At(second), 25, 12), 0x07);
  EXPECT_TRUE(ShowsAt(r.At(second), 42, 25, "\xB3  Normal "));
}

// Two toggles bring window sound back to its shipped 0, so that byte cannot tell whether a write
// took place. The stored position can: it ships as 0 and becomes 5000 + 11 = 5011, just past the
// 11-byte marker.
TEST(ConfigurationMenu, AnItemChosenTwiceIsStillWritten) {
  ConfigRun r;
  r.h.con.Type("1\r1\r0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_EQ(r.FileByte(stored::kWindowSound), 0);
  EXPECT_EQ(settings::DecodeSettings(reinterpret_cast<const uint8_t*>(r.FileBlock().data())).blockPosition,
            kBlockAt + 11)
      << "the block was written with the position its search ended at";
}

TEST(ConfigurationMenu, LeavingWithoutAChoiceWritesNothing) {
  // The last two entries type a number but press Esc instead of Enter, so the item is never
  // chosen, not even 3, which would open the password dialog.
  for (const std::string& keys : {std::string("\x1b"), std::string("0\r"), std::string("\r"),
                                 std::string("3\x1b"), std::string("7\x1b")}) {
    ConfigRun r;
    r.h.con.Type(keys);
    ASSERT_TRUE(r.RunMenu()) << keys;
    // The whole file is compared, so even an updated block position would fail here.
    EXPECT_EQ(r.Program(), r.program) << keys;
    EXPECT_FALSE(r.h.c->config.settingsChanged) << keys;
  }
}

TEST(ConfigurationMenu, ChoicesAboveFiveAndBadNumbersAskAgain) {
  ConfigRun r;
  // The prompt error appears during a pause and not at a key read, so it has to be looked for in
  // the pause snapshots.
  r.h.con.snapshotOnPause = true;
  r.h.con.Type("6\r");
  const size_t box = r.Mark();
  // The blank closes the message about the 6; the x and Enter are then the bad number given to the
  // prompt.
  r.h.con.Type(" x\r");
  const size_t again = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_TRUE(Shows(r.At(box), " Selected Action number exceeds"));
  EXPECT_TRUE(Shows(r.At(again), " ACTION? "));
  bool promptError = false;
  // Which pause carries the message is not fixed, so one match among them is enough.
  for (const Screen& s : r.h.con.pauseSnapshots) promptError = promptError || Shows(s, " PROMPT ERROR ");
  EXPECT_TRUE(promptError);
  EXPECT_EQ(r.Program(), r.program);
}

TEST(ConfigurationMenu, F1ShowsTheConfigurationHelpAndF2AsksAgain) {
  ConfigRun r;
  r.h.con.Ext(key::kF1);
  // The next key queued is the blank that closes the help, so its snapshot shows the help text.
  const size_t help = r.Mark();
  r.h.con.Type(" ");
  // F2 must not leave the menu: the 0 and Enter after it are still needed to end the run.
  r.h.con.Ext(key::kF2);
  r.h.con.Type("0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_TRUE(Shows(r.At(help), "       CONFIGURATION MENU"));
  EXPECT_EQ(r.Program(), r.program);
}

}  // namespace
}  // namespace vlt::test
