// The results window: the single-file path without a selection, the worked
// example's values at their places and in their colours, values wider than
// their cells, and cycles that start again from zero.
#include <gtest/gtest.h>

#include "processing_run.h"

namespace vlt::test {
namespace {

using namespace results_at;

TEST(Results, OneFileIsProcessedAtOnceAndShowsTheWorkedExample) {
  ProcessingRun run;
  run.LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
  run.h.con.Type("n");
  ASSERT_TRUE(run.Process());
  ASSERT_EQ(run.reads().size(), 1u);  // the save question only: no selection, one cycle
  const Screen& s = run.reads()[0];
  EXPECT_EQ(Find(s, " Input Selection ").first, 0);
  EXPECT_TRUE(ShowsAt(s, 30, 4, " Calculation Results "));

  struct Value { int col; const char* text; uint8_t attr; };
  const Value values[] = {
      {kTypCurrent, "    0.025", 0x0F}, {kMaxCurrent, "    0.045", 0x0F}, {kTypPower, "    0.125", 0x0F},
      {kMaxPower, "    0.225", 0x0F},   {kDelta, "0.00040", 0x0F},       {kCalCurrent, "    0.045", 0x4E},
      {kCalPower, "    0.225", 0x4E},   {kChips, "      3", 0x0F}};
  for (const Value& v : values) {
    EXPECT_TRUE(ShowsAt(s, v.col, kRow, v.text));
    EXPECT_TRUE(AttrRun(s, v.col, kRow, static_cast<int>(std::string(v.text).size()), v.attr));
  }
  // Grid in light cyan, headings in light green, units in brown.
  EXPECT_TRUE(ShowsAt(s, 2, 5, "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2"));
  EXPECT_TRUE(ShowsAt(s, 70, 10, "\xC5\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4"));
  EXPECT_TRUE(ShowsAt(s, 70, 12, "\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9"));
  EXPECT_TRUE(AttrRun(s, 2, 5, 77, 0x0B));
  EXPECT_TRUE(ShowsAt(s, 2, 6, "\xB3  TOTAL  \xB3"));
  EXPECT_TRUE(ShowsAt(s, 42, 7, "\xB3 DELTA \xB3  REQ'D  \xB3"));
  EXPECT_TRUE(ShowsAt(s, 42, 8, "\xB3SQUARED\xB3 CURRENT \xB3  POWER  \xB3 CHIPS \xB3"));
  EXPECT_TRUE(AttrRun(s, 3, 8, 9, 0x0A));
  EXPECT_TRUE(ShowsAt(s, 42, 9, "\xB3  (A)  \xB3   (A)   \xB3   (W)   \xB3       \xB3"));
  EXPECT_TRUE(AttrRun(s, 43, 9, 7, 0x06));
  // The save question below the results.
  EXPECT_TRUE(ShowsAt(s, 16, 15, " Save this data in text file?  [DEFAULT = N]: "));
  // Every window of the session is closed again.
  EXPECT_EQ(Find(run.h.screen(), " Calculation Results ").first, 0);
  EXPECT_EQ(Find(run.h.screen(), " Output Text File ").first, 0);
}

// A value too wide for its cell loses decimals, then shows as marks; no border moves,
// on screen or in the report's totals line.
TEST(Results, AValueTooWideForItsCellLosesDecimalsThenShowsMarks) {
  const struct {
    const char* what;
    ChipLine line;
    std::vector<std::pair<int, std::string>> shown;  // screen column, text on the value row
    std::string delta, typPower;                      // the report's SUM DELTA and typical power
  } cases[] = {
      {"four chips with a 1 A spread: 16 A squared", {1, "BIG", "X", 4, 5, 5, 0, 1000, 2},
       {{kMaxCurrent, "    4.000"}, {kDelta, "16.0000"}, {kCalCurrent, "    4.000"}},
       "16.000000", "    0.000"},
      {"30000 chips of 99999 mA", {1, "BIG", "X", 30000, 5, 5, 99999, 99999, 2},
       {{kTypCurrent, "2999970.0"}, {kTypPower, " 14999850"}, {kDelta, "0.00000"}},
       "0.0000000", " 14999850"},
      {"a spread no column can hold", {1, "BIG", "X", 30000, 5, 5, 0, 99999, 2},
       {{kDelta, "*******"}, {kCalCurrent, "2999970.0"}}, "*********", "    0.000"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ProcessingRun run;
    run.LoadSlot(1, "BIG.DAT", 5.0, {k.line});
    run.h.con.Type("yREPORT\r");
    ASSERT_TRUE(run.Process());
    const Screen& s = run.reads()[0];
    for (const auto& [col, text] : k.shown) EXPECT_TRUE(ShowsAt(s, col, kRow, text)) << text;
    for (int border : {2, 12, 22, 32, 42, 50, 60, 70, 78})
      EXPECT_EQ(GetCell(s, border, kRow).ch, 0xB3) << "border at column " << border << "\n" << DumpScreen(s);
    // The report's totals: eight cells of 9, 9, 9, 9, 9, 9, 9 and 7 between borders.
    const std::string report = run.h.ReadBytes("REPORT.DAT");
    const size_t rule = report.find("\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5");
    ASSERT_NE(rule, std::string::npos);
    const size_t at = report.find("\r\n", rule) + 2;
    const std::string totals = report.substr(at, report.find("\r\n", at) - at);
    ASSERT_EQ(totals.size(), 79u) << totals;
    for (int border = 0; border <= 70; border += 10) EXPECT_EQ(totals[border], '\xB3') << totals;
    EXPECT_EQ(totals.substr(41, 9), k.delta) << totals;
    EXPECT_EQ(totals.substr(21, 9), k.typPower) << totals;
  }
}

TEST(Results, EachCycleStartsFromZeroAndAsksTheCommonVccAfresh) {
  ProcessingRun run;
  run.LoadBoth();
  run.h.con.Type("12\r10\rn");
  run.h.con.Type("12\r\rn");
  run.h.con.Type("\r");
  ASSERT_TRUE(run.Process());
  const Screen* first = run.ReadShowing(" Save this data in text file?");
  ASSERT_NE(first, nullptr);
  const size_t firstAt = first - run.reads().data();
  const Screen* prompt = run.ReadShowing(" Assign Vcc Prompt Box ", firstAt);
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(ShowsAt(*prompt, 64, 18, "        "));  // nothing left of the old answer
  const Screen* second = run.ReadShowing(" Save this data in text file?", firstAt + 1);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(ShowsAt(*first, kTypCurrent, kRow, "    0.305"));
  EXPECT_TRUE(ShowsAt(*second, kTypCurrent, kRow, "    0.305"));
  EXPECT_TRUE(ShowsAt(*second, kTypPower, kRow, "    0.000"));
  EXPECT_TRUE(ShowsAt(*second, kChips, kRow, "      7"));
  // Back at the selection between the cycles, the table is shown as before.
  EXPECT_NE(run.ReadShowing(" Input Selection ", firstAt + 1), nullptr);
}

}  // namespace
}  // namespace vlt::test
