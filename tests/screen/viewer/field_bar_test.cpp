// The editor's field bar: where F2 places it, Tab and Shift-Tab over the
// columns of both kinds, Enter in the last column, the band and its
// scrolling, the page keys, and the keys that only edit the same cell again.
#include <gtest/gtest.h>

#include "viewer_fixture.h"

namespace vlt::test {
namespace {

struct BarMoveCase {
  bool dataBase;
  int records;
  std::string keys;  // after F2
  int col, row;      // the bar afterwards (window column and row)
  int first, count;  // the page afterwards
};

void PrintTo(const BarMoveCase& t, std::ostream* os) {
  *os << (t.dataBase ? "DataBase, " : "DataFile, ") << t.records << " records, F2 " << t.keys;
}

class FieldBar : public ::testing::TestWithParam<BarMoveCase> {};

TEST_P(FieldBar, MovesAsTheKeysSay) {
  const BarMoveCase& t = GetParam();
  ViewerRun r(t.records, t.dataBase);
  r.Keys("F2 " + t.keys);
  const size_t end = r.Mark();
  r.Keys("Esc Esc");
  ASSERT_TRUE(r.View());
  const Screen& s = r.At(end);
  EXPECT_EQ(r.Bar(s), std::make_pair(t.col, t.row)) << DumpScreen(s);
  EXPECT_EQ(r.Items(s), PageOf(t.first, t.count));
  EXPECT_FALSE(r.file().isChanged) << "moving without typing changes nothing";
}

const std::string kTab8 = "Tab Tab Tab Tab Tab Tab Tab Tab";
const std::string kTab6 = "Tab Tab Tab Tab Tab Tab";

INSTANTIATE_TEST_SUITE_P(
    Moves, FieldBar,
    ::testing::Values(
        // Placed on the 7th data row, or on the last record of a shorter page.
        BarMoveCase{false, 30, "", 8, 12, 1, 14}, BarMoveCase{false, 3, "", 8, 8, 1, 3},
        BarMoveCase{true, 30, "", 8, 12, 1, 14},
        // Columns.
        BarMoveCase{false, 30, kTab8, 8, 12, 1, 14}, BarMoveCase{true, 30, kTab6, 8, 12, 1, 14},
        BarMoveCase{false, 30, "Tab Tab", 37, 12, 1, 14},
        BarMoveCase{false, 30, "STab", 66, 12, 1, 14}, BarMoveCase{true, 30, "STab", 57, 12, 1, 14},
        BarMoveCase{false, 30, "CRight CRight CLeft", 24, 12, 1, 14},
        BarMoveCase{false, 30, "Enter", 24, 12, 1, 14},
        BarMoveCase{false, 30, "STab Enter", 8, 13, 1, 14},
        BarMoveCase{true, 30, "STab Enter", 8, 13, 1, 14},
        BarMoveCase{false, 30, "Tab Down Down", 24, 14, 1, 14},
        // The first record of the list and the last one.
        BarMoveCase{false, 3, "Up Up Up Up", 8, 6, 1, 3}, BarMoveCase{false, 3, "Down Down", 8, 8, 1, 3},
        // The band: rows 9..16 move the bar; at their edges the page scrolls.
        BarMoveCase{false, 30, "Down Down Down Down", 8, 16, 1, 14},
        BarMoveCase{false, 30, "Down Down Down Down Down", 8, 16, 2, 14},
        BarMoveCase{false, 30, "Up Up Up Up", 8, 8, 1, 14},
        BarMoveCase{false, 30, "PgDn Up Up Up Up", 8, 9, 14, 14},
        BarMoveCase{false, 30, "End Down Down Down Down Down Down Down", 8, 18, 18, 13},
        // Page keys.
        BarMoveCase{false, 30, "PgDn", 8, 12, 15, 14}, BarMoveCase{false, 30, "PgDn PgDn", 8, 7, 29, 2},
        BarMoveCase{false, 30, "PgDn PgDn PgDn", 8, 7, 29, 2},
        BarMoveCase{false, 30, "PgDn PgUp", 8, 12, 1, 14},
        BarMoveCase{false, 30, "PgDn Home", 8, 12, 1, 14},
        BarMoveCase{false, 30, "End", 8, 12, 18, 13}, BarMoveCase{false, 30, "End Up End", 8, 11, 18, 13},
        BarMoveCase{false, 14, "PgDn", 8, 12, 2, 13},
        BarMoveCase{false, 14, "Down Down Down Down Down Down Down PgDn", 8, 18, 2, 13},
        // Keys that edit the same cell again.
        BarMoveCase{false, 30, "Tab F4 F5 F6 F7 F8 F9 F10 Left Right", 24, 12, 1, 14}));

TEST(FieldBar, F1ShowsTheEditorHelpAndEditsTheSameCell) {
  ViewerRun r(30);
  r.Keys("F2 Tab F1");
  const size_t help = r.Mark();
  r.Keys("Space");
  const size_t back = r.Mark();
  r.Keys("Esc Esc");
  ASSERT_TRUE(r.View());
  EXPECT_NE(Find(r.At(help), " HELP! ").first, 0);
  EXPECT_EQ(r.Bar(r.At(back)), std::make_pair(24, 12));
}

TEST(FieldBar, EscAndF2GoBackToViewerModeWithTheColumnKept) {
  for (const char* leave : {"Esc", "F2"}) {
    ViewerRun r(30);
    r.Keys(std::string("F2 Tab ") + leave);
    const size_t viewing = r.Mark();
    r.Keys("F2");
    const size_t again = r.Mark();
    r.Keys("F2 Esc");
    ASSERT_TRUE(r.View());
    EXPECT_EQ(r.Bar(r.At(viewing)), std::make_pair(0, 0)) << leave;
    EXPECT_EQ(r.Text(r.At(viewing), 5, 21, 9), "F2-Editor") << leave;
    EXPECT_EQ(r.Bar(r.At(again)), std::make_pair(24, 12)) << leave << ": the bar column is kept";
  }
}

TEST(FieldBar, EndOfListInEditModeGivesTheEditorBarBack) {
  ViewerRun r(30);
  r.Keys("F2 End");
  const size_t after = r.Mark();
  r.Keys("Esc Esc");
  ASSERT_TRUE(r.View());
  EXPECT_EQ(r.EndOfListShown(), 1);
  EXPECT_EQ(r.h.con.flushes, 1);
  EXPECT_EQ(r.Text(r.At(after), 3, 21, 7), "F2-Exit") << DumpScreen(r.At(after));
  EXPECT_EQ(r.Bar(r.At(after)), std::make_pair(8, 12));
}

TEST(FieldBar, SweepsSoundOnEnteringAndLeaving) {
  ViewerRun r(30);
  r.h.c->tk.windowSound = true;
  r.Keys("F2 Esc Esc");
  ASSERT_TRUE(r.View());
  std::vector<int> hz;
  for (const ToneStep& t : r.h.con.tones) hz.push_back(t.hz);
  const std::vector<int> sweeps = {700, 1000, 2000, 2500, 3000, 4000, 4500,
                                   4500, 4000, 3000, 2500, 2000, 1000, 700};
  ASSERT_GE(hz.size(), sweeps.size());
  // The Viewing window's opening tune comes first.
  EXPECT_EQ(std::vector<int>(hz.end() - static_cast<long>(sweeps.size()), hz.end()), sweeps);
}

// The cursor is hidden while viewing and stands in the cell being edited; it is hidden
// while END OF LIST stands in edit mode and again once the editor is left.
TEST(FieldBar, CursorShowsOnlyInTheCellBeingEdited) {
  ViewerRun r(30);
  const size_t viewing = r.Mark();
  r.Keys("F2");
  const size_t cell = r.Mark();
  r.Keys("End");
  const size_t lastPage = r.Mark();
  r.Keys("Esc");
  const size_t back = r.Mark();
  r.Keys("Esc");
  ASSERT_TRUE(r.View());
  EXPECT_TRUE(CursorHidden(r.At(viewing)));
  const Screen& s = r.At(cell);
  EXPECT_FALSE(CursorHidden(s));
  // After the text of the part-number cell: window column 8 + 2, row 12.
  EXPECT_EQ(std::make_pair(s.cursorCol, s.cursorRow), std::make_pair(r.left() + 9, kTop + 11));
  bool endShown = false;
  for (const Screen& p : r.h.con.pauseSnapshots)
    if (r.Text(p, 29, 21, 15) == "  END OF LIST  ") {
      endShown = true;
      EXPECT_TRUE(CursorHidden(p));
    }
  EXPECT_TRUE(endShown);
  EXPECT_FALSE(CursorHidden(r.At(lastPage)));
  EXPECT_TRUE(CursorHidden(r.At(back)));
}

struct GateCase {
  bool dataBase, passwordOn, editing;
};

TEST(FieldBar, PasswordGateGuardsOnlyTheDataBase) {
  for (const GateCase t : {GateCase{true, true, false}, GateCase{true, false, true},
                           GateCase{false, true, true}}) {
    ViewerRun r(5, t.dataBase);
    r.h.c->settings.passwordOn = t.passwordOn;
    // Enter answers an asked password with nothing; in viewer mode it does nothing here.
    r.Keys(t.passwordOn && t.dataBase ? "F2 Enter" : "F2");
    const size_t after = r.Mark();
    r.Keys(t.editing ? "Esc Esc" : "Esc");
    ASSERT_TRUE(r.View());
    EXPECT_EQ(r.Bar(r.At(after)).first != 0, t.editing)
        << "DataBase " << t.dataBase << ", password " << t.passwordOn << DumpScreen(r.At(after));
  }
}

}  // namespace
}  // namespace vlt::test
