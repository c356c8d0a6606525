// The key bars on row 21: the viewer bar and the editor bar of both kinds of
// list, their texts, the magenta span and the colours of names and meanings.
#include <gtest/gtest.h>

#include "viewer_fixture.h"

namespace vlt::test {
namespace {

// The high digit is the background: 6 for the window, 5 (magenta) for the bar. Names and meanings
// differ only in the text colour.
constexpr uint8_t kWindow = 0x6F, kName = 0x5A, kMeaning = 0x5F;

struct BarCase {
  bool dataBase;
  bool editor;
  std::string text;  // window columns 1.. to the window's right edge
  // The probes sit on both sides of each change of colour, for example window colour at 1 and 70
  // with magenta at 2 and 69. The hyphen already counts as meaning: F2 starts at column 5 and the
  // meaning at 7.
  std::vector<std::pair<int, uint8_t>> attrs;  // probes: column, attribute
};

// GoogleTest finds this by the argument's type and prints it for a failing case, so it must stay
// in the namespace of BarCase.
void PrintTo(const BarCase& t, std::ostream* os) {
  *os << (t.dataBase ? "DataBase " : "DataFile ") << (t.editor ? "editor bar" : "viewer bar");
}

class KeyBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(KeyBar, StandsOnRow21) {
  const BarCase& t = GetParam();
  ViewerRun r(30, t.dataBase);
  if (t.editor) r.Keys("F2");
  // Keys are queued before the viewer runs. The mark notes a place in that script, and its screen
  // can be fetched only after View.
  const size_t shown = r.Mark();
  // The editor needs two: the first Esc goes back to viewer mode, the second leaves.
  r.Keys(t.editor ? "Esc Esc" : "Esc");
  ASSERT_TRUE(r.View());
  const Screen& s = r.At(shown);
  EXPECT_EQ(r.Text(s, 1, 21, static_cast<int>(t.text.size())), t.text) << DumpScreen(s);
  for (const auto& [col, attr] : t.attrs) EXPECT_EQ(r.Attr(s, col, 21), attr) << "column " << col;
}

INSTANTIATE_TEST_SUITE_P(
    Bars, KeyBar,
    ::testing::Values(
        BarCase{false, false,
                "    F2-Editor   PgUp   PgDn   Home   End   <Enter>   \x12   Esc-Exit     ",
                {{1, kWindow}, {2, kName}, {5, kName}, {7, kMeaning}, {44, kMeaning}, {45, kName},
                 {50, kMeaning}, {54, kName}, {61, kMeaning}, {69, kName}, {70, kWindow}}},
        BarCase{true, false, "   F2-Editor  PgUp  PgDn  Home  End  <Enter>  \x12  Esc-Exit   ",
                {{1, kWindow}, {2, kName}, {4, kName}, {6, kMeaning}, {38, kMeaning}, {39, kName},
                 {44, kMeaning}, {47, kName}, {53, kMeaning}, {59, kName}, {60, kWindow}}},
        BarCase{false, true,
                "  F2-Exit F3-Delete PgUp PgDn Home End Ins Del Ctrl-Y Tab Ctrl-\x1b\x1a \x1b\x12\x1a ",
                {{1, kWindow}, {3, kName}, {5, kMeaning}, {13, kMeaning}, {48, kName}, {52, kMeaning},
                 {53, kName}, {55, kName}, {63, kMeaning}, {64, kName}, {69, kName}, {70, kWindow}}},
        BarCase{true, true,
                "  F2-Viewer F3-Delete PgUp PgDn Home End Ins Del Ctrl-Y \x1b\x12\x1a ",
                {{1, kWindow}, {3, kName}, {5, kMeaning}, {15, kMeaning}, {54, kMeaning}, {55, kName},
                 {57, kName}, {59, kName}, {60, kWindow}}}));

}  // namespace
}  // namespace vlt::test
