// A processing cycle without a screen: the results of one DataFile, of one of
// two and of two together at a common Assigned Vcc, and the report of each as
// the bytes the report file holds; then the report written whole, refused by a
// write-protected drive, and stopped by a full one with the old file kept.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/engine/processing_cycle.h"
#include "calc/engine/text_file.h"
#include "engine_drive.h"

namespace vlt::test {
namespace {

struct Expected {
  double typ, max, typW, maxW;
  int64_t chips;
  double delta, cal, calW;
};

void ExpectTotals(const ProcessingResults& r, const Expected& e) {
  EXPECT_DOUBLE_EQ(r.grand.typCurrent, e.typ);
  EXPECT_DOUBLE_EQ(r.grand.maxCurrent, e.max);
  EXPECT_DOUBLE_EQ(r.grand.typWattage, e.typW);
  EXPECT_DOUBLE_EQ(r.grand.maxWattage, e.maxW);
  EXPECT_EQ(r.grand.chips, e.chips);
  EXPECT_DOUBLE_EQ(r.grand.deltaSquared, e.delta);
  EXPECT_DOUBLE_EQ(r.shownCalCurrent, e.cal);
  EXPECT_DOUBLE_EQ(r.shownCalWattage, e.calW);
}

// Slot 1 the worked example at 5 V, slot 2 the second file at 12 V.
struct TwoFiles : EngineDrive {
  explicit TwoFiles(const EngineEnv& env = {})
      : EngineDrive(env) {
    Load(Slot::First, "SAMPLE.DAT", 5.0, kExample);
    Load(Slot::Second, "SECOND.DAT", 12.0, kSecond);
  }
};

TEST(ProcessingCycle, ResultsAndReportOfOneFileOneOfTwoAndTwoTogether) {
  const double both = 305 + std::sqrt(14800.0);
  struct Case {
    const char* name;
    std::vector<Slot> slots;
    std::optional<double> commonVcc;
    Expected totals;
    const char* fixture;
  };
  const Case cases[] = {
      {"worked example", {Slot::First}, std::nullopt, {25, 45, 125, 225, 3, 400, 45, 225}, "example.txt"},
      {"one of two", {Slot::Second}, std::nullopt,
       {280, 400, 3360, 4800, 4, 14400, 400, 4800}, "second_only.txt"},
      // Slot 2 first: its records come first; every wattage at the common 10 V, and the
      // root of both files' squares together, not the sum of their roots.
      {"both, slot 2 first", {Slot::Second, Slot::First}, 10.0,
       {305, 445, 3050, 4450, 7, 14800, both, both * 10}, "both_21.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoFiles f;
    const ProcessingResults r = ComputeCycle(f.data, c.slots, c.commonVcc);
    ExpectTotals(r, c.totals);
    EXPECT_EQ(ReportText(f.data, c.slots, r), ScreenFixture("processing", c.fixture));
  }
}

TEST(ProcessingCycle, EachSlotAloneKeepsItsOwnResultsAndTheListsStayAsTheyWere) {
  TwoFiles f;
  const std::string before = ReportText(f.data, {Slot::First, Slot::Second}, ProcessingResults{});
  const ProcessingResults r = ComputeCycle(f.data, {Slot::First}, std::nullopt);
  EXPECT_DOUBLE_EQ(r.Of(Slot::First).calCurrent, 45);
  EXPECT_DOUBLE_EQ(r.Of(Slot::First).calWattage, 225);
  EXPECT_EQ(r.Of(Slot::Second).sums.chips, 0);  // not selected: nothing added
  EXPECT_EQ(ReportText(f.data, {Slot::First, Slot::Second}, ProcessingResults{}), before);
}

TEST(ProcessingCycle, ABlankFileAddsNothingAndIsOneLineOfZeros) {
  EngineDrive f;
  f.Load(Slot::First, "BLANK.DAT", 5.0, {});
  const ProcessingResults r = ComputeCycle(f.data, {Slot::First}, std::nullopt);
  ExpectTotals(r, {0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ReportText(f.data, {Slot::First}, r), ScreenFixture("processing", "blank.txt"));
}

TEST(ReportFile, IsWrittenWholeOverALongerOldFile) {
  TwoFiles f;
  f.Put("REPORT.DAT", std::string(4000, 'x'));
  const std::vector<Slot> slots = {Slot::Second, Slot::First};
  const std::string text = ReportText(f.data, slots, ComputeCycle(f.data, slots, 10.0));
  int created = 0;
  const TextFileOutcome o = WriteTextFile(f.dos, "C:\\REPORT.DAT", text, [&] { ++created; });
  EXPECT_TRUE(std::holds_alternative<Written>(o));
  EXPECT_EQ(OutcomeCode(o), dos::kOk);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(f.Read("REPORT.DAT"), ScreenFixture("processing", "both_21.txt"));
}

TEST(ReportFile, AWriteProtectedDriveRefusesTheCreationAndWritesNothing) {
  TwoFiles f(EngineEnv{{"VLT_DRIVE_C_READONLY", "1"}});
  int created = 0;
  const TextFileOutcome o = WriteTextFile(f.dos, "C:\\REPORT.DAT", "text\r\n", [&] { ++created; });
  const auto* refused = std::get_if<NotCreated>(&o);
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->error.code, dos::kWriteProtected);
  EXPECT_EQ(OutcomeCode(o), dos::kWriteProtected);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(f.Read("REPORT.DAT"), "");
}

TEST(ReportFile, AFullDiskSaysHowMuchWasNeededAndKeepsTheOldReport) {
  TwoFiles f(EngineEnv{{"VLT_DRIVE_C_FREE", "600"}});
  f.Put("REPORT.DAT", "old report");
  const std::vector<Slot> slots = {Slot::First};
  const std::string text = ReportText(f.data, slots, ComputeCycle(f.data, slots, std::nullopt));
  ASSERT_GT(text.size(), 600u);
  const TextFileOutcome o = WriteTextFile(f.dos, "C:\\REPORT.DAT", text);
  const auto* full = std::get_if<DiskFull>(&o);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->needed, static_cast<int64_t>(text.size()));
  EXPECT_EQ(OutcomeCode(o), dos::kDiskFull);
  EXPECT_EQ(f.Read("REPORT.DAT"), "old report");
}

}  // namespace
}  // namespace vlt::test
