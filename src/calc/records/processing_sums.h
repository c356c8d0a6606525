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

// The results of one processing cycle: each input slot's sums and calculated values,
// the grand sums of the slots processed, and the calculated values shown and reported
// (those of the one slot, or of the slots together at the common Assigned Vcc).
struct ProcessingResults {
  SlotResults input[2];  // of Slot::First and Slot::Second
  ProcessingSums grand;
  double shownCalCurrent = 0, shownCalWattage = 0;

  SlotResults& Of(Slot s) { return input[InputIndex(s)]; }
  const SlotResults& Of(Slot s) const { return input[InputIndex(s)]; }
};

// The processing session's state: the results of its current cycle, the common
// Assigned Vcc kept from cycle to cycle, and the name of the last text file written.
struct ProcessingState : ProcessingResults {
  double commonVcc = 0;
  std::string reportName;
};

}  // namespace vlt
