// The password dialog of item 3 and the DataBase editor's gate: two tries at
// the current password, the toggle, the change with a verified new password
// (cut to 10 characters), and the gate that asks only when the switch is on.
#include <gtest/gtest.h>

#include "calc/common/editor_password.h"
#include "config_fixture.h"

namespace vlt::test {
namespace {

// The stored password hash of a block.
PasswordHash HashIn(const std::string& block) {
  // The hash starts at offset 11 of the block, directly behind the marker. The block must be a
  // full one, as nothing here checks its length.
  return LoadPasswordHash(reinterpret_cast<const uint8_t*>(block.data()) + stored::kPasswordHash);
}

// Index of the first pause whose screen shows the text, or -1.
int PauseShowing(const HeadlessConsole& con, const std::string& text) {
  // Pauses are searched in the order they happened, so the earliest match wins. There is something
  // to search only if the test set snapshotOnPause before its run.
  for (size_t i = 0; i < con.pauseSnapshots.size(); ++i)
    if (Shows(con.pauseSnapshots[i], text)) return static_cast<int>(i);
  // Callers must check for -1 before using the result as an index, as the test of two wrong tries
  // does.
  return -1;
}

// Counts pauses, not messages: a text that stays on the screen through two pauses counts twice.
int CountPausesShowing(const HeadlessConsole& con, const std::string& text) {
  int n = 0;
  for (const Screen& s : con.pauseSnapshots) n += Shows(s, text) ? 1 : 0;
  return n;
}

// Follows the dialog key by key: item 3, n to the question about changing the password, then the
// current password. Each mark picks the screen shown just before the next key was taken.
TEST(PasswordDialog, TheRightPasswordTogglesTheEditPassword) {
  ConfigRun r;
  r.h.con.Type("3\r");
  const size_t question = r.Mark();
  r.h.con.Type("n");
  const size_t prompt = r.Mark();
  r.h.con.Type("Tulip");
  // Taken between the last letter and Enter, so that the snapshot holds the five asterisks before
  // the dialog moves on.
  const size_t enter = r.Mark();
  r.h.con.Type("\r");
  const size_t menu = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_TRUE(ShowsAt(r.At(question), 19, 12, " Change current password?  [N]: "));
  EXPECT_EQ(AttrAt(r.At(question), 20, 12), 0x1A) << "light green on blue";
  EXPECT_TRUE(ShowsAt(r.At(prompt), 19, 12, " To toggle Database editing password,"));
  EXPECT_TRUE(ShowsAt(r.At(prompt), 19, 13, " enter the password: "));
  EXPECT_TRUE(ShowsAt(r.At(enter), 19, 13, " enter the password: *****"));
  // The prompt is 21 characters long, so from column 19 the first asterisk falls on column 40.
  EXPECT_EQ(AttrAt(r.At(enter), 40, 13), 0x1F) << "asterisks in white";
  EXPECT_EQ(MenuValue(r.At(menu), 3), "on");
  EXPECT_TRUE(r.h.c->settings.passwordOn);
  // The switch is checked in the executable as well as in the run's settings, as leaving the menu
  // writes the block.
  EXPECT_EQ(r.FileByte(stored::kEditPassword), 1);
}

// Both tries differ from the password in letter case alone, so the test also shows that case
// counts.
TEST(PasswordDialog, TwoWrongTriesChangeNothing) {
  ConfigRun r;
  r.h.con.snapshotOnPause = true;
  // The x is neither y nor n, yet it is taken as the default No: the letters after it already go
  // into the password field.
  r.h.con.Type("3\rxtulip\r");
  const size_t second = r.Mark();
  // The 0 and Enter must reach the menu, so the dialog has to end by itself after the second try.
  r.h.con.Type("TULIP\r0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_TRUE(ShowsAt(r.At(second), 19, 11, " Second try..."));
  EXPECT_EQ(AttrAt(r.At(second), 20, 11), 0x1F);
  EXPECT_EQ(CountPausesShowing(r.h.con, "   ACCESS  PASSWORD"), 2);
  // The box is up during a pause and not at a key read, so its colour is taken from the pause
  // snapshots.
  const int failed = PauseShowing(r.h.con, " FAILED ");
  ASSERT_GE(failed, 0);
  EXPECT_EQ(AttrAt(r.h.con.pauseSnapshots[failed], 38, 14), 0xCE) << "blinking yellow on red";
  EXPECT_FALSE(r.h.c->settings.passwordOn);
  EXPECT_TRUE(r.h.c->config.settingsChanged) << "the item was chosen, so the block is written";
}

TEST(PasswordDialog, AnEmptyEntryEndsTheDialog) {
  ConfigRun r;
  // The Enter after n is the empty entry. It ends the dialog at once with no second try; otherwise
  // the 0 typed next would go into the password field and not to the menu.
  r.h.con.Type("3\rn\r");
  const size_t menu = r.Mark();
  r.h.con.Type("0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_EQ(MenuValue(r.At(menu), 3), "off");
}

// Covers the whole change: old password, new password, verification. The result must be a hash
// both in the file and in the run's settings, with the clear text nowhere in the executable.
TEST(PasswordDialog, ANewPasswordIsCutToTenVerifiedAndStoredOnlyAsItsHash) {
  ConfigRun r;
  r.h.con.Type("3\ry");
  const size_t old = r.Mark();
  r.h.con.Type("Tulip\r");
  const size_t fresh = r.Mark();
  // "Carnations" has exactly 10 letters, so the x is the eleventh. It is dropped without ending
  // the entry, which is why the verification below matches without it.
  r.h.con.Type("Carnationsx\r");  // the eleventh key is refused with the bell
  r.h.con.Type("Carnations\r0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_TRUE(ShowsAt(r.At(old), 19, 12, " Enter  old  password: "));
  EXPECT_TRUE(ShowsAt(r.At(fresh), 19, 11, " (10 chars maximum)"));
  EXPECT_TRUE(ShowsAt(r.At(fresh), 19, 12, " Enter new password: "));
  // The refusal may sound as a console bell or as a tone, so the two are added together.
  EXPECT_GE(r.h.con.bells + static_cast<int>(r.h.con.tones.size()), 1);
  const std::string block = r.FileBlock();
  EXPECT_TRUE(PasswordMatches(HashIn(block), "Carnations"));
  EXPECT_FALSE(PasswordMatches(HashIn(block), "Tulip"));
  EXPECT_TRUE(PasswordMatches(r.h.c->settings.editorPassword, "Carnations"));
  EXPECT_EQ(r.FileByte(stored::kEditPassword), 1) << "a new password switches the password on";
  // The search runs over the whole executable, not just the block, so a clear-text copy at any
  // place would be found.
  EXPECT_EQ(r.Program().find("Carnations"), std::string::npos);
  EXPECT_EQ(block[stored::kEditorPassword], 0) << "the clear-text field stays empty";
}

// An entry that is refused leads back to the first prompt for the new password, not to the
// verification. After rose and rise differ, lily therefore has to be typed twice.
TEST(PasswordDialog, AnEmptyOrUnverifiedNewPasswordIsAskedForAgain) {
  ConfigRun r;
  r.h.con.Type("3\ryTulip\r");
  r.h.con.Type("\r");                // empty: the bell, asked again
  const size_t afterEmpty = r.Mark();
  r.h.con.Type("rose\rrise\r");      // verification differs: the bell, asked again
  const size_t afterMismatch = r.Mark();
  r.h.con.Type("lily\rlily\r0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_TRUE(ShowsAt(r.At(afterEmpty), 19, 12, " Enter new password: "));
  EXPECT_TRUE(ShowsAt(r.At(afterMismatch), 19, 12, " Enter new password: "));
  EXPECT_TRUE(PasswordMatches(HashIn(r.FileBlock()), "lily"));
  // The first half of the failed pair must not have been stored before its verification.
  EXPECT_FALSE(PasswordMatches(HashIn(r.FileBlock()), "rose"));
}

TEST(PasswordDialog, AWrongOldPasswordTwiceKeepsThePassword) {
  ConfigRun r;
  // The y chooses the change, and rose and lily are two wrong answers to the prompt for the old
  // password. The dialog then ends, so lily is not taken as a new password and 0 reaches the menu.
  r.h.con.Type("3\ryrose\rlily\r0\r");
  ASSERT_TRUE(r.RunMenu());
  EXPECT_TRUE(PasswordMatches(HashIn(r.FileBlock()), "Tulip"));
  // A successful change would switch the password on, so a 0 here confirms that the change did not
  // go through.
  EXPECT_EQ(r.FileByte(stored::kEditPassword), 0);
}

TEST(EditorPasswordGate, WithThePasswordOffItIsNeverShown) {
  // The password switch ships off, so nothing needs to be set for this case. ConfigRun takes a
  // snapshot at each key read, which makes an empty list proof that no key was asked for.
  ConfigRun r;
  bool granted = false;
  ASSERT_TRUE(r.h.Call([&](CalcContext& c) { granted = AskEditorPassword(c.tk, c.settings); }));
  EXPECT_TRUE(granted);
  EXPECT_TRUE(r.h.con.snapshots.empty()) << "no key was read";
  EXPECT_FALSE(Shows(r.h.screen(), "Password required"));
}

// Four calls share one queue of keys and each uses up one entry: the right password twice, then
// one in the wrong case, then an empty one.
TEST(EditorPasswordGate, WithThePasswordOnItAsksEveryTime) {
  ConfigRun r;
  r.h.con.snapshotOnPause = true;
  r.h.c->settings.passwordOn = true;
  const size_t first = r.Mark();
  r.h.con.Type("Tulip\r");
  const size_t second = r.Mark();
  r.h.con.Type("Tulip\rtulip\r\r");
  // All four start as false, so the two grants must come from the calls; the two refusals are
  // backed by the message count below.
  bool results[4] = {};
  ASSERT_TRUE(r.h.Call([&](CalcContext& c) {
    // Each call gives a single try. A second one after the wrong entry would swallow the last
    // Enter and leave the fourth call without a key.
    for (bool& g : results) g = AskEditorPassword(c.tk, c.settings);
  }));
  EXPECT_TRUE(results[0]);
  EXPECT_TRUE(results[1]);
  EXPECT_FALSE(results[2]);
  EXPECT_FALSE(results[3]);
  // The box appears for the second call too, which shows that an earlier grant is not remembered.
  for (size_t mark : {first, second}) {
    EXPECT_TRUE(ShowsAt(r.At(mark), 29, 12, "    Password required"));
    EXPECT_TRUE(ShowsAt(r.At(mark), 29, 14, " > "));
  }
  // The empty entry is refused without the message, so two refusals leave a count of one.
  EXPECT_EQ(CountPausesShowing(r.h.con, "   ACCESS  PASSWORD"), 1) << "only the wrong entry";
  EXPECT_FALSE(Shows(r.h.screen(), "Password required")) << "the box is closed";
}

}  // namespace
}  // namespace vlt::test
