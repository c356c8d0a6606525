// The w:d formatter: rounding of the typed value, signs, field width.
#include <gtest/gtest.h>

#include "platform/number_format.h"
#include "platform/real6.h"

namespace vlt {
namespace {

struct FixedCase {
  double value;
  int width, decimals;
  const char* text;
};

// The decimal text of the value is what gets rounded, not its binary form. 1.005 is stored
// slightly below 1.005, so rounding the stored value would give 1.00 instead of 1.01. Exact ties
// move away from zero: 0.125 gives 0.13 and -0.5 gives -1.
TEST(FormatFixed, RoundsTheTypedValueHalfAwayFromZero) {
  const FixedCase cases[] = {
      {2.675, 0, 2, "2.68"},    {0.125, 0, 2, "0.13"},   {-0.005, 0, 2, "-0.01"},
      {0.5, 0, 0, "1"},         {-0.5, 0, 0, "-1"},      {1.005, 0, 2, "1.01"},
      {9.995, 0, 2, "10.00"},   {99.9996, 0, 3, "100.000"}, {0.0004, 0, 3, "0.000"},
      {0.0005, 0, 3, "0.001"},  {123456.789, 0, 1, "123456.8"},
      {1e15, 0, 2, "1000000000000000.00"},
      // Values that went through a Real6 read back as typed.
      {RoundToReal6(0.001) * 25, 9, 3, "    0.025"},
      {RoundToReal6(2.675), 0, 2, "2.68"},
      {RoundToReal6(0.000001) * 400, 7, 5, "0.00040"},
      {RoundToReal6(0.000001) * 400, 9, 7, "0.0004000"},
  };
  for (const FixedCase& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.value << ":" << c.decimals;
}

TEST(FormatFixed, SignsAndZero) {
  // Negative zero prints without a sign, but a negative value that rounds to zero keeps its minus.
  const FixedCase cases[] = {
      {0.0, 0, 2, "0.00"},     {-0.0, 0, 2, "0.00"},   {-0.001, 0, 2, "-0.00"},
      {-1e-20, 0, 3, "-0.000"}, {-12.5, 0, 1, "-12.5"}, {0.0, 5, 0, "    0"},
  };
  for (const FixedCase& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.value << ":" << c.decimals;
}

TEST(FormatFixed, RightAlignsAndGrowsTheField) {
  EXPECT_EQ(FormatFixed(5, 5, 2), " 5.00");
  EXPECT_EQ(FormatFixed(-5, 6, 2), " -5.00");
  EXPECT_EQ(FormatFixed(12345.678, 5, 2), "12345.68");
  // 1.7e38 has 39 digits before the point; the minus sign makes 40.
  EXPECT_EQ(FormatFixed(-1.7e38, 3, 0).size(), 40u);
}

TEST(FormatInt, RightAlignsAndGrows) {
  EXPECT_EQ(FormatInt(3, 7), "      3");
  EXPECT_EQ(FormatInt(-42, 4), " -42");
  EXPECT_EQ(FormatInt(40000, 3), "40000");
  EXPECT_EQ(FormatInt(0, 0), "0");
}

// A column between two borders never grows: decimals go first, then the digits give
// way to overflow marks.
TEST(FitFixed, DropsDecimalsThenMarksTheColumn) {
  // Rounding is done anew for each number of decimals. 12.345678 needs eight characters with five
  // decimals, so it gets four: 12.3457. 99.999996 carries to 100 and keeps only three. 123456.4
  // has no room for a point and a digit, so it loses both and is padded.
  const FixedCase cases[] = {
      {0.0004, 7, 5, "0.00040"},      {12.5, 9, 3, "   12.500"},   {-3.25, 7, 5, "-3.2500"},
      {10.0, 7, 5, "10.0000"},        {12.345678, 7, 5, "12.3457"}, {99.999996, 7, 5, "100.000"},
      {123456.4, 7, 5, " 123456"},    {1234567, 7, 5, "1234567"},   {12345678, 7, 5, "*******"},
      {-1234567, 7, 5, "*******"},    {99999.9996, 9, 3, "100000.00"}, {1e38, 9, 3, "*********"},
      {1e38 / 3, 9, 7, "*********"},  {-0.001, 5, 2, "-0.00"},
  };
  for (const FixedCase& c : cases) {
    const std::string text = FitFixed(c.value, c.width, c.decimals);
    EXPECT_EQ(text, c.text) << c.value << ":" << c.width << ":" << c.decimals;
    EXPECT_EQ(static_cast<int>(text.size()), c.width) << c.value;
    // Checking the first character is enough, because an overflow fills the whole column with
    // marks. FitsColumn takes no decimals, since they can all be dropped.
    EXPECT_EQ(FitsColumn(c.value, c.width), text[0] != kOverflowMark) << c.value;
  }
}

TEST(FitInt, FillsTheColumnOrMarksIt) {
  EXPECT_EQ(FitInt(42, 7), "     42");
  EXPECT_EQ(FitInt(9999999, 7), "9999999");
  EXPECT_EQ(FitInt(10000000, 7), "*******");
  // The minus sign takes a place, so seven columns hold seven digits of a positive number but six
  // of a negative one.
  EXPECT_EQ(FitInt(-999999, 7), "-999999");
  EXPECT_EQ(FitInt(-1000000, 7), "*******");
}

}  // namespace
}  // namespace vlt
