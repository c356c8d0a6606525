// The run time's 6-byte floating-point number: byte 0 the exponent (bias 129,
// 0 means zero), bytes 1..5 a 39-bit fraction with the sign in bit 7 of byte 5.
// Every Real6 is exact in a double; a double is stored as the nearest Real6.
#pragma once
#include <array>
#include <cstdint>

namespace vlt {

using Real6Bytes = std::array<uint8_t, 6>;

double Real6ToDouble(const uint8_t* bytes);
void DoubleToReal6(double value, uint8_t* bytes);  // rounds to nearest; zero is six zero bytes
// The double nearest to value that a Real6 can hold.
double RoundToReal6(double value);

}  // namespace vlt
