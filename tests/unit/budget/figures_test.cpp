// The budget's figures: the worked example, two files at a common Vcc, one
// file at a --vcc of its own, rails with headroom and regulator loss, and what
// the text, csv and json formats carry of them.
#include <algorithm>
#include <fstream>

#include "budget/text_append.h"
#include "budget_run.h"
#include "platform/cp437.h"

namespace vlt::test {
namespace {

using Figures = BudgetTest;

// A line's delta is its MAX current less its TYP current, both for the whole quantity; the squares
// are summed, and the required current is the TYP total plus the root of that sum. The 74HC00 line
// gives 0.04 - 0.02 = 0.02 A, squared 0.0004, so 0.025 + 0.02 = 0.045 A is required, and at 5 V
// that is 0.225 W.
TEST_F(Figures, WorkedExampleGivesTheCalculatorsTotalsAndEveryLinesShare) {
  h.WriteDataFile("EXAMPLE.DAT", 5.0, kExample);
  const BudgetResult r = RunVltBudget({File("EXAMPLE.DAT"), "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = Json(r);
  EXPECT_EQ(j["vcc"], 5.0);
  const auto& t = j["totals"];
  EXPECT_EQ(t["typ_current_a"], 0.025);
  EXPECT_EQ(t["max_current_a"], 0.045);
  EXPECT_EQ(t["typ_power_w"], 0.125);
  EXPECT_EQ(t["max_power_w"], 0.225);
  EXPECT_EQ(t["delta_squared_a2"], 0.0004);
  EXPECT_EQ(t["required_current_a"], 0.045);
  EXPECT_EQ(t["required_power_w"], 0.225);
  // Quantities are added, not lines: 2 + 1.
  EXPECT_EQ(t["chips"], 3);
  const auto& lines = j["files"][0]["lines"];
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["part"], "74HC00");
  EXPECT_EQ(lines[0]["manufacturer"], "TI");
  EXPECT_EQ(lines[0]["quantity"], 2);
  EXPECT_EQ(lines[0]["typ_current_a"], 0.02);
  EXPECT_EQ(lines[0]["max_current_a"], 0.04);
  EXPECT_EQ(lines[0]["delta_squared_a2"], 0.0004);
  // TYP and MAX are equal on this line, so it adds to the currents but nothing under the root.
  EXPECT_EQ(lines[1]["delta_squared_a2"], 0.0);
  EXPECT_EQ(j["files"][0]["assigned_vcc"], 5.0);
  EXPECT_TRUE(j["checks"].empty());
  ASSERT_EQ(j["rails"].size(), 1u);
  // Without --supply-current there is nothing to measure headroom against, so it is null and not a
  // number.
  EXPECT_TRUE(j["rails"][0]["headroom_pct"].is_null());
}

TEST_F(Figures, TextPrintsTheResultsWindowsRowsWithItsDigits) {
  h.WriteDataFile("EXAMPLE.DAT", 5.0, kExample);
  const BudgetResult r = RunVltBudget({File("EXAMPLE.DAT")});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string bar = Cp437ToUtf8("\xB3");
  // Cells are right-aligned at a fixed width, nine columns for currents and powers, seven for
  // delta squared and the chip count, so both the padding and the number of decimals are part of
  // the match.
  const std::string values = bar + "    0.025" + bar + "    0.045" + bar + "    0.125" + bar + "    0.225" + bar +
                             "0.00040" + bar + "    0.045" + bar + "    0.225" + bar + "      3" + bar + "\n";
  EXPECT_NE(r.out.find(values), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(bar + " CURRENT " + bar + " CURRENT " + bar + "  POWER  "), std::string::npos);
  // The lines in engineering units, delta squared labelled in A squared.
  EXPECT_NE(r.out.find("PART NUMBER     MANUFACTURER  QTY   TYP CURRENT  MAX CURRENT  DELTA SQUARED (A\u00B2)\n"),
            std::string::npos) << r.out;
  // A line's figures cover its whole quantity: 2 chips at 10 mA TYP print as 20.0 mA.
  EXPECT_NE(r.out.find("   1 74HC00          TI              2       20.0 mA      40.0 mA            4.00e-04\n"),
            std::string::npos) << r.out;
}

TEST_F(Figures, LineCurrentsTakeTheirEngineeringPrefix) {
  // Three significant digits are kept, and the prefix has to suit the rounded value: 0.9996 A
  // would round to 1000 mA, so it comes out as 1.00 A. A minus sign does not affect the choice.
  const struct { double amps; const char* text; } cases[] = {
      {4e-9, "4.00 nA"}, {1e-6, "1.00 \u00B5A"}, {0.0064, "6.40 mA"}, {0.9996, "1.00 A"},
      {12.34, "12.3 A"}, {123.4, "123 A"},     {0, "0.00 A"},       {-0.002, "-2.00 mA"}};
  for (const auto& k : cases) EXPECT_EQ(EngineeringText(k.amps, "A"), k.text) << k.amps;
  // Past the largest prefix the digits grow rather than run out of room.
  const std::string huge = EngineeringText(1e100, "A");
  // The first character that is neither a digit nor a point must be the space before the unit,
  // which rules out an exponent or a cut-off number.
  EXPECT_EQ(huge.find_first_not_of("0123456789."), huge.size() - 3) << huge;
  EXPECT_EQ(huge.substr(huge.size() - 3), " GA") << huge;
  // A 74HC part's 1 uA is not 0.00000 A.
  h.WriteDataFile("HC.DAT", 5.0, {{1, "74HC04", "NXP", 1, 6.0, 5.0, 0.001, 0.002, 14}});
  const BudgetResult r = RunVltBudget({File("HC.DAT")});
  // The spread is 1 µA, whose square is 1e-12 A squared; the five decimals of the totals table
  // would show it as zero.
  EXPECT_NE(r.out.find("      1.00 \u00B5A      2.00 \u00B5A            1.00e-12\n"), std::string::npos) << r.out;
}

TEST_F(Figures, AValueTooWideForItsCellKeepsEveryBorder) {
  // Four chips with a 1 A spread: 16 A squared; and a sum too large for any decimals.
  h.WriteDataFile("WIDE.DAT", 5.0, {{1, "BIG", "X", 4, 6.0, 5.0, 0, 1000, 14}});
  // 30000 chips at 1e9 mA TYP draw 3e10 A, eleven digits before any decimals, and the spread
  // squared is 9e20.
  h.WriteDataFile("HUGE.DAT", 5.0, {{1, "HUGE", "X", 30000, 6.0, 5.0, 1e9, 2e9, 14}});
  const std::string bar = Cp437ToUtf8("\xB3");
  const BudgetResult wide = RunVltBudget({File("WIDE.DAT")});
  // Decimals give way to keep the cell at seven columns: 16.00000 would need eight.
  EXPECT_NE(wide.out.find(bar + "16.0000" + bar), std::string::npos) << wide.out;
  const BudgetResult huge = RunVltBudget({File("HUGE.DAT")});
  // Once dropping decimals no longer helps, the cell is filled with asterisks to its exact width,
  // seven here and nine in the wider cells, so that the border stays where it is.
  EXPECT_NE(huge.out.find(bar + "*******" + bar), std::string::npos) << huge.out;
  EXPECT_NE(huge.out.find(bar + "*********" + bar), std::string::npos) << huge.out;
  for (const BudgetResult* r : {&wide, &huge}) {
    // Every row of the table has its borders at the same columns as the top rule.
    std::vector<std::string> rows;
    // The search finds the top left corner of the frame; the eight rows are cut from there, and
    // rows[0] is the top rule that the others are measured by.
    size_t at = r->out.find(Cp437ToUtf8("\xDA"));
    for (int k = 0; k < 8; ++k) {
      const size_t end = r->out.find('\n', at);
      rows.push_back(r->out.substr(at, end - at));
      at = end + 1;
    }
    // Compared as code page 437, one byte per column.
    std::string top;
    ASSERT_TRUE(Utf8ToCp437(rows[0], top));
    for (const std::string& row : rows) {
      std::string cells;
      ASSERT_TRUE(Utf8ToCp437(row, cells));
      // This has to stop the test on a mismatch, because the loop below indexes the row by the top
      // rule's columns.
      ASSERT_EQ(cells.size(), top.size()) << row;
      for (size_t col = 0; col < top.size(); ++col) {
        if (top[col] == '\xC2' || top[col] == '\xDA' || top[col] == '\xBF') {
          // Which border character stands here depends on the row: a bar beside values, a tee or
          // cross in a rule, a corner at the ends. A digit or a space means that a cell has
          // overrun or shifted.
          EXPECT_NE(std::string("\xB3\xC3\xC5\xB4\xC0\xC1\xD9\xC2\xDA\xBF").find(cells[col]), std::string::npos) << row;
        }
      }
    }
  }
  // A Vcc above what the Vcc cells of the calculator show is refused, as its prompts refuse it.
  const BudgetResult vcc = RunVltBudget({File("WIDE.DAT"), "--vcc", "1e38"});
  EXPECT_EQ(vcc.code, 2);
  EXPECT_NE(vcc.err.find("(up to 99999)"), std::string::npos) << vcc.err;
}

TEST_F(Figures, TwoFilesAddUpAtTheCommonVccWithOneRootOfAllSquares) {
  h.WriteDataFile("EXAMPLE.DAT", 5.0, kExample);
  h.WriteDataFile("TWELVE.DAT", 12.0, kSecond);
  // Both files are worked out at 10 V in place of their own 5 V and 12 V, so each power is the
  // summed current times 10: 0.305 A gives 3.05 W.
  const BudgetResult r = RunVltBudget({File("EXAMPLE.DAT"), File("TWELVE.DAT"), "--vcc", "10", "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = Json(r);
  const auto& t = j["totals"];
  EXPECT_EQ(t["typ_current_a"], 0.305);
  EXPECT_EQ(t["max_current_a"], 0.445);
  EXPECT_EQ(t["typ_power_w"], 3.05);
  EXPECT_EQ(t["max_power_w"], 4.45);
  // The squares of both files go under one root: 0.0004 + 0.0144 = 0.0148, whose root is about
  // 0.122 A. A root per file would give 0.02 + 0.12 = 0.14 A and so require 0.445 A instead of
  // about 0.427 A.
  EXPECT_EQ(t["delta_squared_a2"], 0.0148);
  // 305 mA + the root of 400 + 14400 mA squared, at 10 V.
  EXPECT_NEAR(t["required_current_a"].get<double>(), 0.305 + std::sqrt(0.0148), 1e-9);
  EXPECT_NEAR(t["required_power_w"].get<double>(), 10 * (0.305 + std::sqrt(0.0148)), 1e-8);
  EXPECT_EQ(t["chips"], 7);
  // The file still reports its own Vcc, although its powers were worked out at 10 V.
  EXPECT_EQ(j["files"][1]["assigned_vcc"], 12.0);
  EXPECT_EQ(j["files"][1]["lines"][0]["delta_squared_a2"], 0.0144);
}

TEST_F(Figures, VccGivenForOneFileChangesOnlyThePowers) {
  h.WriteDataFile("EXAMPLE.DAT", 5.0, kExample);
  const auto j = Json(RunVltBudget({File("EXAMPLE.DAT"), "--vcc", "3.3", "--format", "json"}));
  EXPECT_EQ(j["vcc"], 3.3);
  EXPECT_EQ(j["totals"]["typ_current_a"], 0.025);
  EXPECT_EQ(j["totals"]["required_current_a"], 0.045);
  // 0.025 A x 3.3 V here and 0.045 A x 3.3 V below.
  EXPECT_EQ(j["totals"]["typ_power_w"], 0.0825);
  EXPECT_EQ(j["totals"]["required_power_w"], 0.1485);
}

TEST_F(Figures, RailsRunEachFileAtItsOwnVccWithHeadroomAndRegulatorLoss) {
  h.WriteDataFile("EXAMPLE.DAT", 5.0, kExample);
  h.WriteDataFile("TWELVE.DAT", 12.0, kSecond);
  // The supply current and input voltage apply to each rail separately: both rails below are
  // measured against the full 0.5 A and 15 V.
  const BudgetResult r = RunVltBudget({File("EXAMPLE.DAT"), File("TWELVE.DAT"), "--rails", "--supply-current", "0.5",
                                       "--vin", "15", "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = Json(r);
  // Each rail has its own voltage, so there is no common one to report.
  EXPECT_TRUE(j["vcc"].is_null());
  const auto& rails = j["rails"];
  ASSERT_EQ(rails.size(), 2u);
  EXPECT_EQ(rails[0]["vcc"], 5.0);
  EXPECT_EQ(rails[0]["required_current_a"], 0.045);
  EXPECT_EQ(rails[0]["required_power_w"], 0.225);
  // The share of the supply left over: (0.5 - 0.045) / 0.5.
  EXPECT_EQ(rails[0]["headroom_pct"], 91.0);
  // The regulator's drop times the required current: (15 - 5) x 0.045 here, (15 - 12) x 0.4 = 1.2
  // W on the 12 V rail.
  EXPECT_EQ(rails[0]["regulator_w"], 0.45);
  EXPECT_EQ(rails[1]["vcc"], 12.0);
  EXPECT_EQ(rails[1]["required_current_a"], 0.4);  // 280 + root of 14400
  EXPECT_EQ(rails[1]["required_power_w"], 4.8);
  EXPECT_EQ(rails[1]["headroom_pct"], 20.0);
  EXPECT_EQ(rails[1]["regulator_w"], 1.2);
  EXPECT_EQ(j["totals"]["typ_power_w"], 3.485);  // 0.125 W at 5 V and 3.36 W at 12 V
  EXPECT_EQ(j["totals"]["required_power_w"], 5.025);
  // On rails the root is taken per rail and the results are added, 0.045 + 0.4, so this is more
  // than the same two files require at a common Vcc.
  EXPECT_EQ(j["totals"]["required_current_a"], 0.445);

  const BudgetResult text = RunVltBudget({File("EXAMPLE.DAT"), File("TWELVE.DAT"), "--rails", "--supply-current", "0.5", "--vin", "15"});
  EXPECT_NE(text.out.find("TWELVE.DAT at 12.00 V: required 0.400 A, 4.800 W\n"
                          "    headroom 20.0 % of 0.500 A\n"
                          "    regulator from 15.00 V: 1.200 W\n"), std::string::npos) << text.out;
}

TEST_F(Figures, CsvHasOneRowPerLineAndATotalRow) {
  // The comma in the manufacturer is what forces that field into quotes.
  h.WriteDataFile("EXAMPLE.DAT", 5.0, {{1, "74HC00", "A, B & C", 2, 6.0, 5.0, 10, 20, 14}, kExample[1]});
  const BudgetResult r = RunVltBudget({File("EXAMPLE.DAT"), "--format", "csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string f = File("EXAMPLE.DAT");
  // Line rows leave both required columns blank, because the root is taken over the sum of all
  // squares and has no value per line. The path is expected without quotes, which holds while the
  // test directory's name needs none.
  EXPECT_EQ(r.out,
            "file,item,part,manufacturer,quantity,typ_current_a,max_current_a,typ_power_w,max_power_w,"
            "delta_squared_a2,required_current_a,required_power_w\n" +
                f + ",1,74HC00,\"A, B & C\",2,0.02,0.04,0.1,0.2,0.0004,,\n" +
                f + ",2,74HC04,NXP,1,0.005,0.005,0.025,0.025,0,,\n"
                    "TOTAL,,,,3,0.025,0.045,0.125,0.225,0.0004,0.045,0.225\n");
}

TEST_F(Figures, AFileWithoutDataHasNoLinesAndZeroTotals) {
  h.WriteDataFile("EMPTY.DAT", 5.0, {});
  const auto j = Json(RunVltBudget({File("EMPTY.DAT"), "--format", "json"}));
  EXPECT_TRUE(j["files"][0]["lines"].empty());
  // The sum over no lines is 0 and so is its root, so the totals are numbers and not null.
  EXPECT_EQ(j["totals"]["required_current_a"], 0.0);
  EXPECT_EQ(j["totals"]["chips"], 0);
  EXPECT_TRUE(j["checks"].empty());
}


// A design long enough to be written in several pieces side by side: every line and
TEST(JsonString, EscapesWhatJsonNeedsAndKeepsPlainRunsAndUtf8) {
  const struct {
    std::string in, want;
  } cases[] = {
      {"", "\"\""},
      {"/tmp/DESIGN.DAT", "\"/tmp/DESIGN.DAT\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\t\n\x01x", "\"\\t\\n\\u0001x\""},
      {"\u00B5A \xFF end", "\"\u00B5A \xEF\xBF\xBD end\""},  // a stray byte becomes U+FFFD
      {"x\xC2", "\"x\xEF\xBF\xBD\""},                          // a sequence cut short too
  };
  for (const auto& k : cases) {
    // Starting from text already in the string shows that the function appends and keeps what was
    // there.
    std::string out = "[";
    AppendJsonString(out, k.in);
    EXPECT_EQ(out, "[" + k.want) << k.in;
  }
}

// check once and in order, and the same bytes on standard output as in an -o file.
TEST_F(Figures, ALongDesignKeepsEveryLineInOrderOnStdoutAndInAFile) {
  constexpr int kLines = 100000;
  std::vector<ChipLine> lines;
  // The item is an int16_t and cannot hold every k, so it starts again after 30000 and the part
  // name carries the true position: k = 99999 gets item 99999 % 30000 + 1 = 10000. Every seventh
  // line has a TYP of 2.0 mA above its MAX of 1.5 mA, which raises a check.
  for (int k = 0; k < kLines; ++k)
    lines.push_back({static_cast<int16_t>(k % 30000 + 1), "P" + std::to_string(k), "TI", 1, 6.0, 5.0,
                     k % 7 == 0 ? 2.0 : 1.0, 1.5, 14});
  h.WriteDataFile("LONG.DAT", 5.0, lines);
  for (const char* format : {"json", "csv"}) {
    SCOPED_TRACE(format);
    const BudgetResult shown = RunVltBudget({File("LONG.DAT"), "--format", format});
    // The thousands of checks this design raises leave the exit code at 0.
    ASSERT_EQ(shown.code, 0) << shown.err;
    const BudgetResult written = RunVltBudget({File("LONG.DAT"), "--format", format, "-o", File("OUT")});
    ASSERT_EQ(written.code, 0) << written.err;
    EXPECT_EQ(written.out, "");
    std::ifstream in(File("OUT"), std::ios::binary);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both outputs, each of 100000
    // lines' data.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == shown.out);
    if (std::string(format) == "json") {
      const auto j = Json(shown);
      const auto& got = j["files"][0]["lines"];
      ASSERT_EQ(got.size(), size_t{kLines});
      // Samples spread over the whole list are enough here: a line lost or doubled shifts the
      // names after it.
      for (int k = 0; k < kLines; k += 997) EXPECT_EQ(got[k]["part"], "P" + std::to_string(k));
      // The division rounds up because k = 0 counts too: 100006 / 7 = 14286 multiples of 7 from 0
      // to 99995.
      ASSERT_EQ(j["checks"].size(), size_t{(kLines + 6) / 7});
      for (size_t i = 0; i < j["checks"].size(); i += 501) EXPECT_EQ(j["checks"][i]["part"], "P" + std::to_string(7 * i));
    } else {
      // The two extra rows are the header and TOTAL.
      EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), kLines + 2);
      EXPECT_NE(shown.out.find("\n" + File("LONG.DAT") + ",10000,P99999,TI,1,"), std::string::npos);
      // In csv the checks go to standard error; P99995 is the last line that raises one, so
      // finding it shows that the list runs to its end.
      EXPECT_NE(shown.err.find("P99995: max_below_typ: MAX Icc 1.50 mA is below TYP Icc 2.00 mA\n"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace vlt::test
