// Real6 encoding: exact bytes of known values, exact decoding, rounding to the
// nearest 40-bit significand, and the ends of the exponent range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/real6.h"

namespace vlt {
namespace {

Real6Bytes Encode(double v) {
  Real6Bytes b{};
  DoubleToReal6(v, b.data());
  return b;
}

struct KnownValue {
  double value;
  Real6Bytes bytes;
};

TEST(Real6, KnownValuesEncodeAndDecodeExactly) {
  const KnownValue cases[] = {
      {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {5.0, {0x83, 0x00, 0x00, 0x00, 0x00, 0x20}},
      {-5.0, {0x83, 0x00, 0x00, 0x00, 0x00, 0xA0}},
      {1000.0, {0x8A, 0x00, 0x00, 0x00, 0x00, 0x7A}},
      {0.001, {0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}},
      {0.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const KnownValue& c : cases) {
    EXPECT_EQ(Encode(c.value), c.bytes) << c.value;
    EXPECT_EQ(Real6ToDouble(c.bytes.data()), RoundToReal6(c.value)) << c.value;
  }
  EXPECT_EQ(Real6ToDouble(Encode(1000.0).data()), 1000.0);
  EXPECT_EQ(Encode(-0.0), (Real6Bytes{0, 0, 0, 0, 0, 0}));
}

TEST(Real6, ZeroExponentMeansZeroWhateverTheOtherBytes) {
  const Real6Bytes b = {0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF};
  EXPECT_EQ(Real6ToDouble(b.data()), 0.0);
  EXPECT_FALSE(std::signbit(Real6ToDouble(b.data())));
}

TEST(Real6, EveryReal6SurvivesTheRoundTripToTheByte) {
  // A spread of bit patterns over the whole exponent range, signs and fraction bits.
  uint64_t seed = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 5000; ++i) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    Real6Bytes b;
    for (int k = 0; k < 6; ++k) b[k] = static_cast<uint8_t>(seed >> (8 * k));
    if (b[0] == 0) b[0] = 1;
    EXPECT_EQ(Encode(Real6ToDouble(b.data())), b);
  }
}

TEST(Real6, RoundsHalfToEvenOnTheFortyBitSignificand) {
  const double ulp = std::ldexp(1.0, -39);  // one unit in the last place at 1.0
  struct Case {
    double in, out;
  } cases[] = {
      {1.0 + ulp * 0.5, 1.0},              // tie, even neighbour below
      {1.0 + ulp * 1.5, 1.0 + 2 * ulp},    // tie, even neighbour above
      {1.0 + ulp * (0.5 + 1.0 / 1024), 1.0 + ulp},  // just above the tie
      {1.0 + ulp * (0.5 - 1.0 / 1024), 1.0},        // just below it
      {2.0 - ulp * 0.25, 2.0},             // rounding carries into the exponent
      {-(1.0 + ulp * 1.5), -(1.0 + 2 * ulp)},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundToReal6(c.in), c.out) << std::hexfloat << c.in;
}

TEST(Real6, ExtremesClampOrVanish) {
  const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
  const double smallest = std::ldexp(1.0, -128);
  const Real6Bytes maxBytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_EQ(Real6ToDouble(maxBytes.data()), largest);
  EXPECT_EQ(Encode(largest), maxBytes);
  EXPECT_EQ(Encode(1e300), maxBytes);
  EXPECT_EQ(Encode(INFINITY), maxBytes);
  EXPECT_EQ(RoundToReal6(-1e300), -largest);
  EXPECT_EQ(RoundToReal6(smallest), smallest);
  EXPECT_EQ(Encode(smallest)[0], 1);
  EXPECT_EQ(RoundToReal6(smallest / 2), 0.0);
  EXPECT_EQ(RoundToReal6(-1e-300), 0.0);
  EXPECT_EQ(Encode(NAN), (Real6Bytes{0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vlt
