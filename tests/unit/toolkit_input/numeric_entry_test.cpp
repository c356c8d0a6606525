// The parsers of the 8-position numeric entry on their own: good and bad
// entries with the reason of each refusal, the 16-bit limit, exact decimals,
// and the eight positions whatever was typed.
#include <gtest/gtest.h>

#include <string>

#include "platform/real6.h"
#include "toolkit/numeric_entry.h"

namespace vlt {
namespace {

constexpr EntryFault kOk = EntryFault::None, kNotADigit = EntryFault::NotADigit,
                     kTooLarge = EntryFault::TooLarge;

TEST(NumericEntry, IntegerEntries) {
  struct Case {
    std::string entry;
    EntryFault fault;
    int16_t value;
  };
  const Case cases[] = {
      {"", kOk, 0},              {"        ", kOk, 0},        {"12", kOk, 12},
      {"007", kOk, 7},           {"32767", kOk, 32767},       {"12      ", kOk, 12},
      {"40000", kTooLarge, 0},   {"32768", kTooLarge, 0},     {"99999999", kTooLarge, 0},
      {"1 2", kNotADigit, 0},    {" 12", kNotADigit, 0},      {"-5", kNotADigit, 0},
      {"1.0", kNotADigit, 0},    {"12a", kNotADigit, 0},      {"1234567x", kNotADigit, 0},
      // Only the first eight positions count: what was typed beyond them is dropped.
      {"00000012x", kOk, 12},    {"123456789", kTooLarge, 0}, {"00000007 5", kOk, 7},
  };
  for (const Case& c : cases) {
    const Parsed<int16_t> p = ParseInteger(c.entry);
    EXPECT_EQ(c.fault, p.fault) << '"' << c.entry << '"';
    EXPECT_EQ(c.value, p.value) << '"' << c.entry << '"';
    EXPECT_EQ(c.fault == kOk, static_cast<bool>(p)) << '"' << c.entry << '"';
  }
}

TEST(NumericEntry, RealEntries) {
  struct Case {
    std::string entry;
    EntryFault fault;
    double value;
  };
  const Case cases[] = {
      {"", kOk, 0},           {".5", kOk, 0.5},     {"3.", kOk, 3},
      {"5", kOk, 5},          {".", kOk, 0},        {"12.75", kOk, 12.75},
      {"0.001", kOk, RoundToReal6(0.001)},          {"99999.99", kOk, RoundToReal6(99999.99)},
      {"99999999", kOk, 99999999},                  {"123456789", kOk, 12345678},
      {"1.2.3", kNotADigit, 0}, {"-1", kNotADigit, 0}, {"1 .5", kNotADigit, 0},
      {"1e5", kNotADigit, 0},   {"1,5", kNotADigit, 0}, {" 5", kNotADigit, 0},
      {"1234567.x", kOk, 1234567},  // the x is the ninth position
  };
  for (const Case& c : cases) {
    const Parsed<double> p = ParseReal(c.entry);
    EXPECT_EQ(c.fault, p.fault) << '"' << c.entry << '"';
    EXPECT_EQ(c.value, p.value) << '"' << c.entry << '"';
  }
}

// The value is the Real6 nearest to the decimal typed, not a sum of rounded weights.
TEST(NumericEntry, RealIsTheNearestReal6) {
  const Parsed<double> p = ParseReal("0.001");
  ASSERT_TRUE(p);
  uint8_t bytes[6];
  DoubleToReal6(p.value, bytes);
  EXPECT_EQ((Real6Bytes{0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}),
            (Real6Bytes{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]}));
}

}  // namespace
}  // namespace vlt
