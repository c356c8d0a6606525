// Paging in viewer mode: every move on lists of 5, 14 and 30 records, the
// moves that do nothing at the end, ignored keys, END OF LIST once per
// arrival at the end, and Esc as the only way out.
#include <gtest/gtest.h>

#include "toolkit/windows.h"
#include "viewer_fixture.h"

namespace vlt::test {
namespace {

struct PagingCase {
  int records;
  std::string keys;
  int first, count;  // the page shown afterwards: items first.. (count of them)
  int endOfList;     // how many times END OF LIST was shown
};

void PrintTo(const PagingCase& t, std::ostream* os) {
  *os << t.records << " records, keys \"" << t.keys << '"';
}

class Paging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(Paging, ShowsThePageOfTheMoves) {
  const PagingCase& t = GetParam();
  ViewerRun r(t.records);
  r.Keys(t.keys);
  const size_t end = r.Mark();
  r.Keys("Esc");
  ASSERT_TRUE(r.View());
  EXPECT_EQ(r.Items(r.At(end)), PageOf(t.first, t.count)) << DumpScreen(r.At(end));
  EXPECT_EQ(r.EndOfListShown(), t.endOfList);
  EXPECT_FALSE(r.file().isChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Paging,
    ::testing::Values(
        // Five records: the end is on the first page; moves down do nothing, the others
        // draw the same page without a second END OF LIST.
        PagingCase{5, "", 1, 5, 1}, PagingCase{5, "PgDn Enter Down End", 1, 5, 1},
        PagingCase{5, "Up PgUp Home Left Right", 1, 5, 1},
        // Fourteen records fill the first page; PgDn then shows records 2..14.
        PagingCase{14, "", 1, 14, 0}, PagingCase{14, "PgDn", 2, 13, 1},
        PagingCase{14, "Down", 2, 13, 1}, PagingCase{14, "PgDn Up", 1, 14, 1},
        PagingCase{14, "PgDn Home End", 2, 13, 2},
        // Thirty records.
        PagingCase{30, "PgDn", 15, 14, 0}, PagingCase{30, "Enter", 15, 14, 0},
        PagingCase{30, "PgDn PgDn", 29, 2, 1}, PagingCase{30, "PgDn PgDn PgUp", 15, 14, 1},
        PagingCase{30, "PgDn PgDn PgDn Down End", 29, 2, 1},
        PagingCase{30, "Down", 2, 14, 0}, PagingCase{30, "Down Down Up", 2, 14, 0},
        PagingCase{30, "Up", 1, 14, 0}, PagingCase{30, "PgUp", 1, 14, 0},
        PagingCase{30, "End", 18, 13, 1}, PagingCase{30, "End Up", 17, 14, 1},
        PagingCase{30, "End PgUp", 4, 14, 1}, PagingCase{30, "End Home", 1, 14, 1},
        PagingCase{30, "End Home End", 18, 13, 2}, PagingCase{30, "End Left Right End", 18, 13, 1},
        // Keys the viewer has no use for.
        PagingCase{30, "'a Tab STab F3 F5 F10 Ins Del Bksp CtrlY 'x", 1, 14, 0}));

TEST(Viewer, EndOfListStandsOnTheBarRowInYellowOnRed) {
  for (bool dataBase : {false, true}) {
    ViewerRun r(3, dataBase);
    r.Keys("Esc");
    ASSERT_TRUE(r.View());
    const int column = dataBase ? 24 : 29;
    const Screen* shown = nullptr;
    for (const Screen& s : r.h.con.pauseSnapshots)
      if (r.Text(s, column, 21, 15) == "  END OF LIST  ") shown = &s;
    ASSERT_NE(shown, nullptr) << "END OF LIST at column " << column;
    EXPECT_EQ(r.Attr(*shown, column, 21), 0x4E);
    EXPECT_EQ(r.Text(*shown, 1, 21, column - 1), std::string(column - 1, ' '));
    EXPECT_EQ(r.h.con.pauses.front(), 500);
    EXPECT_EQ(r.h.con.flushes, 1) << "type-ahead is dropped after the message";
  }
}

TEST(Viewer, EscShowsViewInterruptedAndLeaves) {
  for (bool dataBase : {false, true}) {
    ViewerRun r(20, dataBase);
    r.Keys("Esc");
    ASSERT_TRUE(r.View());
    ASSERT_FALSE(r.h.con.pauseSnapshots.empty());
    const Screen& s = r.h.con.pauseSnapshots.back();
    const int column = dataBase ? 21 : 26;
    EXPECT_EQ(r.Text(s, column, 21, 20), "  VIEW INTERRUPTED  ") << DumpScreen(s);
    EXPECT_EQ(r.Attr(s, column, 21), 0x4E);
    EXPECT_EQ(r.h.con.pauses.back(), 350);
    EXPECT_TRUE(r.h.con.keys.empty());
    EXPECT_EQ(WindowDepth(r.h.c->tk), 0) << "the caller's window is closed again";
  }
}

TEST(Viewer, F1ShowsHelpAndComesBackToThePage) {
  ViewerRun r(30);
  r.Keys("PgDn F1");
  const size_t help = r.Mark();
  r.Keys("'x");
  const size_t back = r.Mark();
  r.Keys("Esc");
  ASSERT_TRUE(r.View());
  EXPECT_NE(Find(r.At(help), " HELP! ").first, 0) << DumpScreen(r.At(help));
  EXPECT_EQ(r.Items(r.At(back)), PageOf(15, 14));
  EXPECT_EQ(Find(r.At(back), " HELP! ").first, 0);
}

// A table row from column 1: a blank, then the cells between vertical lines.
std::string TableLine(const std::vector<std::string>& cells) {
  std::string s = " \xB3";
  for (const std::string& c : cells) s += c + "\xB3";
  return s;
}

// The table: frame, headings and records in their cell formats.
TEST(Viewer, DataBaseTableShowsItsColumns) {
  ViewerRun r(2, true);
  const size_t first = r.Mark();
  r.Keys("Esc");
  ASSERT_TRUE(r.View());
  const Screen& s = r.At(first);
  const std::string h = "\xC4";
  auto rule = [&](int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += h;
    return out;
  };
  EXPECT_EQ(r.Text(s, 1, 1, 59), " \xDA" + rule(4) + "\xC2" + rule(15) + "\xC2" + rule(12) + "\xC2" +
                                     rule(5) + "\xC2" + rule(6) + "\xC2" + rule(6) + "\xC2" + rule(2) +
                                     "\xBF");
  EXPECT_EQ(r.Text(s, 1, 2, 59), TableLine({"    ", std::string(15, ' '), std::string(12, ' '),
                                            " MAX ", " TYP  ", " MAX  ", "  "}));
  EXPECT_EQ(r.Text(s, 1, 3, 59), TableLine({"    ", std::string(15, ' '), std::string(12, ' '),
                                            " Vcc ", " Icc  ", " Icc  ", "PN"}));
  EXPECT_EQ(r.Text(s, 1, 4, 59), TableLine({"ITEM", "  PART NUMBER  ", "MANUFACTURER", " (V) ",
                                            " (mA) ", " (mA) ", "# "}));
  EXPECT_EQ(r.Text(s, 1, 7, 59), TableLine({"   2", "P2             ", "MAKER       ", " 5.25",
                                            "  2.00", "  4.00", "14"}));
  EXPECT_EQ(r.Text(s, 1, 8, 59), TableLine({"    ", std::string(15, ' '), std::string(12, ' '),
                                            "     ", "      ", "      ", "  "}));
  EXPECT_EQ(r.Text(s, 1, 20, 2), " \xC0");
  EXPECT_EQ(r.Attr(s, 2, 1), 0x6B) << "lines in light cyan";
  EXPECT_EQ(r.Attr(s, 3, 4), 0x6A) << "headings in light green";
  EXPECT_EQ(r.Attr(s, 37, 4), 0x68) << "units in dark grey";
  EXPECT_EQ(r.Attr(s, 3, 7), 0x6F) << "records in the window's colours";
}

// Numbers too wide for their cells (an item number above 9999, a pin count of 100, a
// current of 1000 mA and more) drop decimals or show overflow marks; every line stays.
TEST(Viewer, NumbersTooWideForTheirCellsKeepTheLines) {
  for (bool dataBase : {false, true}) {
    SCOPED_TRACE(dataBase ? "DataBase" : "DataFile");
    ViewerRun r(1, dataBase);
    RecordNode& n = *r.Record(1);
    const FileKind k = r.file().list.kind;
    SetItemNumber(n, 10000);
    SetTypIcc(n, k, 1234567);
    SetMaxIcc(n, k, 1000);
    SetPins(n, k, 100);
    if (!dataBase) SetQuantity(n, 1000);
    const size_t first = r.Mark();
    r.Keys("Esc");
    ASSERT_TRUE(r.View());
    const Screen& s = r.At(first);
    if (dataBase) {
      EXPECT_EQ(r.Text(s, 1, 6, 59), TableLine({"****", "P1             ", "MAKER       ", " 5.25",
                                                "******", "1000.0", "**"}));
    } else {
      EXPECT_EQ(r.Text(s, 1, 6, 69), TableLine({"****", "P1             ", "MAKER       ", " 5.00",
                                                " 5.25", "******", "1000.0", "**", "***"}));
    }
  }
}

}  // namespace
}  // namespace vlt::test

namespace vlt::test {
namespace {

// A part number or manufacturer holding CR, LF, BS or BEL (files are not checked on
// reading) shows those bytes as their glyphs, each in its own cell of its own row.
TEST(Viewer, ControlBytesInRecordTextShowAsGlyphs) {
  const std::string part("A\rB\nC\bD\aE", 9), maker("\r\n\a\b", 4);
  for (bool dataBase : {false, true}) {
    ViewerRun r(3, dataBase);
    SetPartNumber(*r.Record(1), part);
    SetManufacturer(*r.Record(1), maker);
    const size_t first = r.Mark();
    r.Keys("Esc");
    ASSERT_TRUE(r.View());
    const Screen& s = r.At(first);
    EXPECT_EQ(r.Text(s, 1, 6, 37), TableLine({"   1", part + "      ", maker + "        "}) + " ")
        << dataBase << "\n" << DumpScreen(s);
    EXPECT_EQ(r.Text(s, 1, 7, 8), TableLine({"   2"}) + "P") << dataBase;
    EXPECT_EQ(r.h.con.bells, 0) << dataBase;
  }
}

}  // namespace
}  // namespace vlt::test
