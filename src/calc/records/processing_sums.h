// The sums of a processing cycle: per input slot and together, with the
// calculated required current and wattage (currents in mA, wattages in mW).
#pragma once
#include <cstdint>
#include <string>

namespace vlt {

struct ProcessingSums {
  double typCurrent = 0, maxCurrent = 0, typWattage = 0, maxWattage = 0;
  int64_t chips = 0;  // held wide so sums above 32767 stay right
  double deltaSquared = 0;
};

struct ProcessingState {
  ProcessingSums slotSums[3];  // [1], [2]
  ProcessingSums grand;
  double calCurrent[3] = {0, 0, 0};
  double calWattage[3] = {0, 0, 0};
  double shownCalCurrent = 0, shownCalWattage = 0;
  double commonVcc = 0;
  std::string reportName;
};

}  // namespace vlt
