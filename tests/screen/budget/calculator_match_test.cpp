// vlt-budget against the calculator: for the same DataFiles, the rows of the
// results table vlt-budget prints are the rows the " Calculation Results "
// window shows (one file, two files at a common Vcc, one file out of two).
#include <gtest/gtest.h>

#include "budget/budget_context.h"
#include "platform/cp437.h"
#include "screen/processing/processing_run.h"

namespace vlt::test {
namespace {

// The eight rows of the results table on screen (window at column 1, row 4), as UTF-8.
std::vector<std::string> ShownTable(const Screen& s) {
  std::vector<std::string> rows;
  for (int row = 5; row <= 12; ++row) rows.push_back(Cp437ToUtf8(TextAt(s, 2, row, 77)));
  return rows;
}

std::string BudgetText(const std::vector<std::string>& args) {
  BudgetContext c;
  EXPECT_EQ(RunBudget(c, args), 0) << c.err.Joined();
  return c.out.Joined();
}

// Every row of the shown table stands, whole and in order, in the text.
void ExpectSameTable(const Screen* shown, const std::string& text) {
  ASSERT_NE(shown, nullptr);
  size_t at = 0;
  for (const std::string& row : ShownTable(*shown)) {
    const size_t found = text.find(row + "\n", at);
    ASSERT_NE(found, std::string::npos) << "row not printed: " << row << "\n" << text;
    at = found + row.size();
  }
}

// Values that round and carry in every cell: 3.3 V, fractions of a mA, large counts.
const std::vector<ChipLine> kOdd = {{1, "CD4011", "TI", 13, 18, 3.3, 0.004, 0.37, 14},
                                    {2, "ADC0804", "NS", 3, 6.5, 3.3, 1.1, 2.55, 20},
                                    {3, "MAX232", "MAXIM", 250, 5.5, 3.3, 8.125, 10.005, 16}};

TEST(CalculatorMatch, OneFileAtItsAssignedVcc) {
  for (const auto* lines : {&kExample, &kOdd}) {
    ProcessingRun run;
    const double vcc = lines == &kOdd ? 3.3 : 5.0;
    run.LoadSlot(1, "ONE.DAT", vcc, *lines);
    run.h.con.Type("n");
    ASSERT_TRUE(run.Process());
    ExpectSameTable(run.ReadShowing(" Save this data in text file?"), BudgetText({run.h.dir.File("ONE.DAT")}));
  }
}

TEST(CalculatorMatch, TwoFilesAtTheCommonVcc) {
  ProcessingRun run;
  run.LoadBoth();
  run.h.con.Type("12\r10\rn");
  run.h.con.Type("\r");
  ASSERT_TRUE(run.Process());
  ExpectSameTable(run.ReadShowing(" Save this data in text file?"),
                  BudgetText({run.h.dir.File("SAMPLE.DAT"), run.h.dir.File("SECOND.DAT"), "--vcc", "10"}));
}

TEST(CalculatorMatch, OneFileOutOfTwoAndEachRail) {
  ProcessingRun run;
  run.LoadSlot(1, "ODD.DAT", 3.3, kOdd);
  run.LoadSlot(2, "SECOND.DAT", 12.0, kSecond);
  run.h.con.Type("2\rn");
  run.h.con.Type("1\rn");
  run.h.con.Type("\r");
  ASSERT_TRUE(run.Process());
  const Screen* second = run.ReadShowing(" Save this data in text file?");
  ASSERT_NE(second, nullptr);
  ExpectSameTable(second, BudgetText({run.h.dir.File("SECOND.DAT")}));
  const Screen* first = run.ReadShowing(" Save this data in text file?", second - run.reads().data() + 1);
  // With --rails each file's table is the one the calculator shows for it alone.
  const std::string rails = BudgetText({run.h.dir.File("ODD.DAT"), run.h.dir.File("SECOND.DAT"), "--rails"});
  ExpectSameTable(first, rails);
  ExpectSameTable(second, rails.substr(rails.find("Rail " + run.h.dir.File("SECOND.DAT"))));
}

}  // namespace
}  // namespace vlt::test
