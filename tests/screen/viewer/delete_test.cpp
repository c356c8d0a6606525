// F3 in the editor: the bar record leaves the list, the page closes up under
// the bar, and deleting the only record ends the viewing with the
// No-data-left box and an empty, changed list.
#include <gtest/gtest.h>

#include "toolkit/windows.h"
#include "viewer_fixture.h"

namespace vlt::test {
namespace {

struct DeleteCase {
  const char* what;
  // With 7 or more records F2 puts the bar on the 7th, with fewer on the last; the keys of each
  // case count from there.
  int records;
  std::string keys;        // after F2, before F3
  std::vector<int> page;   // items on data rows 1.. afterwards (blank rows after them)
  int barRow;
  int barItem;
};

void PrintTo(const DeleteCase& t, std::ostream* os) { *os << t.what; }

class Delete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(Delete, ClosesThePageUpUnderTheBar) {
  const DeleteCase& t = GetParam();
  ViewerRun r(t.records);
  r.Keys("F2 " + t.keys + " F3");
  const size_t after = r.Mark();
  r.Keys("Esc Esc");
  ASSERT_TRUE(r.View());
  const Screen& s = r.At(after);
  std::vector<int> page = t.page;
  // A page has 14 data rows, and a blank one reads as item 0.
  page.resize(14, 0);
  EXPECT_EQ(r.Items(s), page) << DumpScreen(s);
  EXPECT_EQ(r.Bar(s), std::make_pair(8, t.barRow));
  // Data row 1 is window row 6, so row 8 is index 2: item 4 in the page 1, 2, 4, 5.
  EXPECT_EQ(r.Items(s)[t.barRow - 6], t.barItem);
  EXPECT_TRUE(r.file().isChanged);
  EXPECT_FALSE(r.file().isEmpty);
  EXPECT_EQ(static_cast<int>(r.ListItems().size()), t.records - 1);
}

// The next record moves up under the bar; if there is none, the bar goes to the one before. In the
// last case PgDn shows items from 15 with the bar on row 12; three Ups reach row 9 and three more
// scroll the page to start at 12. The bar is then on 15, which goes, and 16 takes its row while 26
// comes in below.
INSTANTIATE_TEST_SUITE_P(
    Records, Delete,
    ::testing::Values(
        DeleteCase{"middle of a short page", 5, "Up Up", {1, 2, 4, 5}, 8, 4},
        DeleteCase{"last record of the first page", 5, "", {1, 2, 3, 4}, 9, 4},
        DeleteCase{"middle of a full page", 30, "", {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}, 12, 8},
        DeleteCase{"last record of a later page", 30, "End Down Down Down Down Down Down",
                   {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 18, 29},
        DeleteCase{"after the page scrolled up", 30, "PgDn Up Up Up Up Up Up",
                   {12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}, 9, 16}));

TEST(Delete, OnlyRecordEndsTheViewingWithTheNoDataLeftBox) {
  ViewerRun r(1);
  r.Keys("F2 F3");
  const size_t box = r.Mark();
  // The only key after F3 answers the box; no Esc is queued because the viewing ends by itself.
  r.Keys("Space");
  ASSERT_TRUE(r.View());
  EXPECT_TRUE(r.h.con.keys.empty()) << "the box's key ends the viewing";
  const Screen& s = r.At(box);
  EXPECT_TRUE(ShowsAt(s, 19, 15, "No data left in list;  editing session ended"));
  EXPECT_EQ(r.Items(s), PageOf(0, 0)) << "data row 1 is blanked";
  const FileState& f = r.file();
  EXPECT_TRUE(f.isEmpty);
  EXPECT_TRUE(f.isChanged);
  // An empty list still has one node, both head and tail, with blank text and zero numbers.
  ASSERT_EQ(f.list.head, f.list.tail);
  EXPECT_EQ(ItemNumber(*f.list.head), 0);
  EXPECT_EQ(PartNumber(*f.list.head), std::string(15, ' '));
  EXPECT_EQ(Quantity(*f.list.head), 0);
  EXPECT_EQ(WindowDepth(r.h.c->tk), 0);
}

TEST(Delete, ItemNumbersOfTheOthersStay) {
  ViewerRun r(5, true);
  // The bar starts on record 5 and two Ups bring it to 3. The first F3 removes 3 and leaves the
  // bar on 4, which the second removes.
  r.Keys("F2 Up Up F3 F3 Esc Esc");
  ASSERT_TRUE(r.View());
  EXPECT_EQ(r.ListItems(), (std::vector<int>{1, 2, 5}));
  EXPECT_TRUE(r.file().isChanged);
}

}  // namespace
}  // namespace vlt::test
