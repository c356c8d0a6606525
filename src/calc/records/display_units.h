// Results are kept in mA, mW and mA squared and shown in A, W and A squared:
// the factors are the Real6 values nearest to 0.001 and 0.000001, applied
// only when a value is written.
#pragma once
#include "platform/real6.h"

namespace vlt {

// mA to A and mW to W.
inline double ToUnits(double milli) { return milli * RoundToReal6(0.001); }
// mA squared to A squared.
inline double ToSquaredUnits(double milliSquared) { return milliSquared * RoundToReal6(0.000001); }

}  // namespace vlt
