// Conversion between doubles and the 6-byte Real6 of the run time. A Real6 has a
// 40-bit significand (leading 1 implied, 39 fraction bits) and an 8-bit exponent
// with bias 129, so every Real6 is exact in a double; the way back rounds the
// 53-bit double significand half to even onto 40 bits. Magnitudes beyond the
// largest Real6 clamp to it, magnitudes below the smallest become zero.
#include "platform/real6.h"

#include <cmath>
#include <cstring>

namespace vlt {

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr uint64_t kHiddenBit = uint64_t{1} << kFractionBits;
constexpr uint64_t kFractionMask = kHiddenBit - 1;

// Writes exponent byte, fraction and sign into the six bytes.
void Pack(int exponent, uint64_t fraction, bool negative, uint8_t* bytes) {
  bytes[0] = static_cast<uint8_t>(exponent);
  for (int i = 0; i < 5; ++i) bytes[1 + i] = static_cast<uint8_t>(fraction >> (8 * i));
  bytes[5] = static_cast<uint8_t>((bytes[5] & 0x7F) | (negative ? 0x80 : 0));
}

}  // namespace

// The exact value of six Real6 bytes, built straight as the bits of a double.
double Real6ToDouble(const uint8_t* bytes) {
  if (bytes[0] == 0) return 0.0;
  uint64_t fraction = 0;
  for (int i = 4; i >= 0; --i) fraction = (fraction << 8) | bytes[1 + i];
  fraction &= kFractionMask;
  const uint64_t sign = static_cast<uint64_t>(bytes[5] >> 7) << 63;
  const uint64_t exponent = static_cast<uint64_t>(bytes[0] - kBias + 1023) << 52;
  const uint64_t bits = sign | exponent | (fraction << (52 - kFractionBits));
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Stores value as the nearest Real6; not-a-number is stored as zero.
void DoubleToReal6(double value, uint8_t* bytes) {
  std::memset(bytes, 0, 6);
  if (value == 0.0 || std::isnan(value)) return;
  bool negative = std::signbit(value);
  if (std::isinf(value)) {
    Pack(255, kFractionMask, negative, bytes);
    return;
  }
  int binaryExponent = 0;
  double m = std::frexp(std::fabs(value), &binaryExponent);  // m in [0.5, 1)
  // All 53 bits of the double's significand, then rounded half to even onto 40.
  uint64_t wide = static_cast<uint64_t>(std::ldexp(m, 53));
  constexpr int kDrop = 53 - (kFractionBits + 1);
  uint64_t significand = wide >> kDrop;
  uint64_t rest = wide & ((uint64_t{1} << kDrop) - 1);
  uint64_t half = uint64_t{1} << (kDrop - 1);
  if (rest > half || (rest == half && (significand & 1))) ++significand;
  int exponent = binaryExponent - 1 + kBias;
  if (significand >> (kFractionBits + 1)) {  // rounding carried into a new bit
    significand >>= 1;
    ++exponent;
  }
  if (exponent < 1) return;  // below the smallest Real6
  if (exponent > 255) {
    Pack(255, kFractionMask, negative, bytes);
    return;
  }
  Pack(exponent, significand & kFractionMask, negative, bytes);
}

// The double nearest to value that a Real6 can hold.
double RoundToReal6(double value) {
  uint8_t bytes[6];
  DoubleToReal6(value, bytes);
  return Real6ToDouble(bytes);
}

}  // namespace vlt
