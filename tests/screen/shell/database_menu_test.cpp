// The DataBase menu (action 9): its panel and prompt, its commands, and the
// way back to the main menu.
#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace vlt::test {
namespace {

const std::string kF1 = "<F1>";  // stands for the extended key F1

struct MenuCase {
  bool emptyDataBase;
  std::string keys;  // typed at the DataBase menu's prompt
  std::string then;  // keys that finish the run from the screen looked at
  std::vector<std::string> shown;
  std::vector<std::string> notShown;
};

void PrintTo(const MenuCase& t, std::ostream* os) {
  *os << (t.emptyDataBase ? "empty DataBase, " : "") << "keys \"" << t.keys << '"';
}

class DataBaseMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(DataBaseMenu, CommandLeadsToItsScreen) {
  const MenuCase& t = GetParam();
  ShellRun r;
  if (t.emptyDataBase) r.h.WriteDataBase("CHIP.BSE", {});
  r.LoadOne();
  r.Command("9");
  if (t.keys == kF1) {
    r.h.con.Ext(key::kF1);
  } else {
    r.h.con.Type(t.keys);
  }
  const size_t next = r.Mark();
  r.h.con.Type(t.then);
  ASSERT_EQ(r.h.Run(), 0);
  EXPECT_TRUE(ShowsTexts(r.At(next), t.shown, t.notShown));
}

const std::string kBoxThenLeave = " 0\r0\r";  // a key for the box, back to the main menu, exit

INSTANTIATE_TEST_SUITE_P(
    Commands, DataBaseMenu,
    ::testing::Values(
        MenuCase{false, "", "0\r0\r", {" DATABASE MENU ", ": Resequence Item Numbers"}, {}},
        MenuCase{false, kF1, kBoxThenLeave, {" HELP! ", "       DATABASE MENU"}, {}},
        MenuCase{false, "4\r", kBoxThenLeave, {" ACTION ERROR ", " Selected Action number exceeds"},
                 {}},
        MenuCase{false, "1\r", "\x1b" "0\r0\r", {" Viewing C:\\CHIP.BSE ", "F2-Editor"},
                 {}},
        MenuCase{true, "1\r", kBoxThenLeave, {" No data, records are empty"}, {" Viewing "}},
        MenuCase{false, "2\r", "\r0\r0\r", {" MERGER FILE PROMPT ", " C:\\CHIP.BSE (Mergee)."}, {}},
        MenuCase{false, "3\r", kBoxThenLeave, {" *** Item numbers resequenced ***"}, {}},
        MenuCase{true, "3\r", kBoxThenLeave, {" No data, records are empty"}, {"Not built"}},
        MenuCase{false, "\r", "0\r", {" MAIN MENU ", " ACTION? "}, {" DATABASE MENU "}},
        MenuCase{false, "\x1b", "0\r", {" MAIN MENU "}, {" DATABASE MENU "}}));

TEST(DataBaseMenu, PromptStandsOnRowSevenOfItsWindow) {
  ShellRun r;
  r.LoadOne();
  const size_t prompt = r.Command("9");
  r.h.con.Type("0\r0\r");
  ASSERT_EQ(r.h.Run(), 0);
  const Screen& s = r.At(prompt);
  EXPECT_TRUE(ShowsAt(s, 25, 16, " ACTION? "));
  EXPECT_TRUE(ShowsAt(s, 27, 11, "[0]"));
  EXPECT_TRUE(ShowsAt(s, 31, 11, ": Return to Main Menu"));
  EXPECT_FALSE(Shows(s, " MAIN MENU ")) << "the main menu is closed while the DataBase menu runs";
}

}  // namespace
}  // namespace vlt::test
