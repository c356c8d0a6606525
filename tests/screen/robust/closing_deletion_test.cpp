// A DataFile that loads as empty is deleted at closing only when the file on
// disk holds nothing else: a header, or a header and a BlankRecord. Records
// whose item number is 0 or below but whose fields hold data, and a partial
// record, keep the file as it is.
#include <gtest/gtest.h>

#include <fstream>

#include "support/calc_harness.h"

namespace vlt::test {
namespace {

struct DeletionCase {
  const char* what;
  std::vector<ChipLine> lines;
  std::string extraBytes;  // appended after the records
  bool deleted;
};

void PrintTo(const DeletionCase& t, std::ostream* os) { *os << t.what; }

class ClosingDeletion : public ::testing::TestWithParam<DeletionCase> {};

TEST_P(ClosingDeletion, DeletesOnlyAFileWithoutData) {
  const DeletionCase& t = GetParam();
  CalcHarness h;
  h.WriteDataBase("CHIP.BSE", {{1, "7400", "TI", 0, 5.25, 0, 12, 22, 14}});
  h.WriteDataFile("F.DAT", 5, t.lines);
  {
    std::ofstream out(h.dir.File("F.DAT"), std::ios::binary | std::ios::app);
    out << t.extraBytes;
  }
  const std::string before = h.ReadBytes("F.DAT");
  h.con.Type("F\r");
  if (!t.extraBytes.empty()) h.con.Type(" ");  // the box of the partial record left out
  h.con.Type(" ");    // the input-empty box
  h.con.Type("\r");   // no second file
  h.con.Type("0\r");  // leave
  h.con.onKeysExhausted = [] {};  // the closing box may wait for a key: Esc
  ASSERT_EQ(0, h.Run());
  if (t.deleted) {
    EXPECT_FALSE(h.Exists("F.DAT"));
  } else {
    EXPECT_EQ(before, h.ReadBytes("F.DAT"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ClosingDeletion,
    ::testing::Values(
        DeletionCase{"header only", {}, "", true},
        DeletionCase{"header and BlankRecord", {{0, "", "", 0, 0, 0, 0, 0, 0}}, "", true},
        DeletionCase{"item 0 with a part", {{0, "74LS00", "TI", 2, 5.25, 5, 2.4, 4.4, 14}}, "", false},
        DeletionCase{"negative item with figures", {{-3, "", "", 0, 0, 0, 1, 2, 0}}, "", false},
        DeletionCase{"header and a partial record", {}, std::string(30, 'x'), false},
        DeletionCase{"BlankRecord then a partial one", {{0, "", "", 0, 0, 0, 0, 0, 0}}, "abc", false}));

}  // namespace
}  // namespace vlt::test
