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
  EXPECT_EQ(FormatFixed(-1.7e38, 3, 0).size(), 40u);
}

TEST(FormatInt, RightAlignsAndGrows) {
  EXPECT_EQ(FormatInt(3, 7), "      3");
  EXPECT_EQ(FormatInt(-42, 4), " -42");
  EXPECT_EQ(FormatInt(40000, 3), "40000");
  EXPECT_EQ(FormatInt(0, 0), "0");
}

}  // namespace
}  // namespace vlt
