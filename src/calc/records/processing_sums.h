// The sums of a processing cycle: per input slot and together, with the
// calculated required current and wattage (currents in mA, wattages in mW).
#pragma once
#include <cstdint>
#include <string>

#include "calc/records/slot.h"

namespace vlt {

struct ProcessingSums {
  double typCurrent = 0, maxCurrent = 0, typWattage = 0, maxWattage = 0;
  int64_t chips = 0;  // held wide so sums above 32767 stay right
  double deltaSquared = 0;
};

// The sums of one input slot and its calculated required current and wattage.
struct SlotResults {
  ProcessingSums sums;
  double calCurrent = 0, calWattage = 0;
};

struct ProcessingState {
  SlotResults input[2];  // of Slot::First and Slot::Second
  ProcessingSums grand;
  double shownCalCurrent = 0, shownCalWattage = 0;
  double commonVcc = 0;
  std::string reportName;

  SlotResults& Of(Slot s) { return input[InputIndex(s)]; }
  const SlotResults& Of(Slot s) const { return input[InputIndex(s)]; }
};

}  // namespace vlt
