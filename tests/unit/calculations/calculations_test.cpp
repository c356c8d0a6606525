// Supply sums and calculated results: the worked example, and the cases where a
// wrong order, a wrong voltage or narrow arithmetic would show.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/records/calculations.h"
#include "platform/number_format.h"
#include "platform/real6.h"

namespace vlt {
namespace {

struct Line {
  int16_t qty;
  double typ, max;
};

// A DataFile list of the lines; the BlankRecord when there are none.
RecordList MakeList(const std::vector<Line>& lines, double recordVcc = 5) {
  // The list starts as the BlankRecord, which the empty case of the table test hands to the sums
  // as it stands.
  RecordList list = CreateEmptyList(FileKind::DataFile);
  int16_t item = 1;
  for (const Line& l : lines) {
    RecordNode* n = AppendRecord(list);
    SetItemNumber(*n, item++);
    SetQuantity(*n, l.qty);
    // The voltage stored in the record is kept apart from the one given to AddFileSums, so a test
    // can make them differ and show which one the wattages use.
    SetAssignedVcc(*n, recordVcc);
    SetTypIcc(*n, FileKind::DataFile, l.typ);
    SetMaxIcc(*n, FileKind::DataFile, l.max);
  }
  return list;
}

struct Lists {
  RecordList a, b;
};

// EXPECT rather than ASSERT, so one wrong sum does not hide the others. The doubles are compared
// with gtest's small rounding tolerance, the chip count exactly and in 64 bits.
void ExpectSums(const ProcessingSums& s, double typC, double maxC, double typW, double maxW,
                int64_t chips, double delta) {
  EXPECT_DOUBLE_EQ(s.typCurrent, typC);
  EXPECT_DOUBLE_EQ(s.maxCurrent, maxC);
  EXPECT_DOUBLE_EQ(s.typWattage, typW);
  EXPECT_DOUBLE_EQ(s.maxWattage, maxW);
  EXPECT_EQ(s.chips, chips);
  EXPECT_DOUBLE_EQ(s.deltaSquared, delta);
}

const std::vector<Line> kWorked = {{2, 10, 20}, {1, 5, 5}};

TEST(Calculations, WorkedExampleOfOneFile) {
  Lists l{MakeList(kWorked), {}};
  ProcessingState p;
  // The state must be cleared before the first AddFileSums, because sums are added to what the
  // slot and the grand total already hold.
  ClearProcessingSums(p);
  AddFileSums(p, Slot::First, l.a, 5);
  ComputeSingleResults(p, Slot::First, 5);
  // Typ is 2*10 + 1*5 = 25 and max 2*20 + 1*5 = 45; at 5 V that gives 125 and 225. Delta is
  // (2*(20-10))^2 + (1*(5-5))^2 = 400.
  ExpectSums(p.Of(Slot::First).sums, 25, 45, 125, 225, 3, 400);
  ExpectSums(p.grand, 25, 45, 125, 225, 3, 400);
  // The calculated current is typ plus the root of the squared deltas: 25 + sqrt(400) = 45, and 45
  // * 5 = 225 for the wattage.
  EXPECT_DOUBLE_EQ(p.Of(Slot::First).calCurrent, 45);
  EXPECT_DOUBLE_EQ(p.Of(Slot::First).calWattage, 225);
  EXPECT_DOUBLE_EQ(p.shownCalCurrent, 45);
  EXPECT_DOUBLE_EQ(p.shownCalWattage, 225);

  // As the results window writes them, with the Real6 conversion factors.
  const double milli = RoundToReal6(0.001), micro = RoundToReal6(0.000001);
  const ProcessingSums& s = p.Of(Slot::First).sums;
  // The width of 9 includes the leading blanks: 25 * 0.001 prints as 0.025 with four blanks before
  // it.
  EXPECT_EQ(FormatFixed(s.typCurrent * milli, 9, 3), "    0.025");
  EXPECT_EQ(FormatFixed(s.maxCurrent * milli, 9, 3), "    0.045");
  EXPECT_EQ(FormatFixed(s.typWattage * milli, 9, 3), "    0.125");
  EXPECT_EQ(FormatFixed(s.maxWattage * milli, 9, 3), "    0.225");
  EXPECT_EQ(FormatFixed(s.deltaSquared * micro, 7, 5), "0.00040");
  EXPECT_EQ(FormatFixed(p.shownCalCurrent * milli, 9, 3), "    0.045");
  EXPECT_EQ(FormatFixed(p.shownCalWattage * milli, 9, 3), "    0.225");
}

TEST(Calculations, RecordsThatAddNothingOrOddly) {
  struct Case {
    const char* name;
    std::vector<Line> lines;
    double typC, maxC, delta;
    int64_t chips;
  } cases[] = {
      {"blank record", {}, 0, 0, 0, 0},
      {"quantity zero", {{0, 10, 20}}, 0, 0, 0, 0},
      {"quantity 200", {{200, 10, 11}}, 2000, 2200, 40000, 200},
      {"max below typ", {{1, 20, 10}}, 20, 10, 100, 1},
      {"chips past 16 bits", {{30000, 0, 0}, {30000, 0, 0}, {5, 1, 1}}, 5, 5, 0, 60005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lists l{MakeList(c.lines), {}};
    ProcessingState p;
    ClearProcessingSums(p);
    AddFileSums(p, Slot::First, l.a, 5);
    ComputeSingleResults(p, Slot::First, 5);
    // The table has no wattage columns because both wattages follow from the currents at the 5 V
    // passed above.
    ExpectSums(p.Of(Slot::First).sums, c.typC, c.maxC, 5 * c.typC, 5 * c.maxC, c.chips, c.delta);
    // Squaring drops the sign of the delta. With typ 20 and max 10 the result is 20 + sqrt(100) =
    // 30, above both inputs.
    EXPECT_DOUBLE_EQ(p.shownCalCurrent, c.typC + std::sqrt(c.delta));
  }
}

TEST(Calculations, TwoFilesUseTheCommonVccAndOneRootOfAllSquares) {
  // The second list stores 12 V in its records, yet its wattages are expected at the common 3.3 V.
  Lists l{MakeList(kWorked, 5), MakeList({{1, 3, 6}, {4, 1, 2}}, 12)};
  ProcessingState p;
  ClearProcessingSums(p);
  AddFileSums(p, Slot::First, l.a, 3.3);
  AddFileSums(p, Slot::Second, l.b, 3.3);
  ComputeCombinedResults(p, 3.3);
  // Slot 2: typ 3 + 4 = 7, max 6 + 8 = 14, delta 9 + 16 = 25.
  ExpectSums(p.Of(Slot::Second).sums, 7, 14, 3.3 * 7, 3.3 * 14, 5, 25);
  // The grand sums add the slots before any root is taken: 25 + 7, 45 + 14, 3 + 5 chips and 400 +
  // 25.
  ExpectSums(p.grand, 32, 59, 3.3 * 32, 3.3 * 59, 8, 425);
  EXPECT_DOUBLE_EQ(p.shownCalCurrent, 32 + std::sqrt(425.0));  // not 25 + 20 + 7 + 5
  EXPECT_DOUBLE_EQ(p.shownCalWattage, (32 + std::sqrt(425.0)) * 3.3);

  // A common Vcc of 0 zeroes every wattage and leaves the currents.
  ClearProcessingSums(p);
  AddFileSums(p, Slot::First, l.a, 0);
  AddFileSums(p, Slot::Second, l.b, 0);
  ComputeCombinedResults(p, 0);
  ExpectSums(p.grand, 32, 59, 0, 0, 8, 425);
  EXPECT_EQ(p.shownCalWattage, 0);
}

TEST(Calculations, OneFileOfTwoAndANewCycleStartFromZero) {
  Lists l{MakeList(kWorked), MakeList({{1, 3, 6}})};
  ProcessingState p;
  ClearProcessingSums(p);
  AddFileSums(p, Slot::First, l.a, 5);
  ComputeSingleResults(p, Slot::First, 5);
  ClearProcessingSums(p);
  // Clearing resets the calculated results as well as the sums.
  EXPECT_EQ(p.Of(Slot::First).calCurrent, 0);
  AddFileSums(p, Slot::Second, l.b, 9);
  ComputeSingleResults(p, Slot::Second, 9);
  ExpectSums(p.Of(Slot::First).sums, 0, 0, 0, 0, 0, 0);
  // Nothing of the first cycle may remain: 1*3 = 3 and 1*6 = 6, times 9 V is 27 and 54, and
  // (6-3)^2 = 9.
  ExpectSums(p.grand, 3, 6, 27, 54, 1, 9);
  EXPECT_DOUBLE_EQ(p.shownCalCurrent, 6);
  EXPECT_DOUBLE_EQ(p.shownCalWattage, 54);
}

}  // namespace
}  // namespace vlt
