// Supply current and wattage sums. Each record adds its quantity times its
// typical and maximum current, the same times the supply voltage, its quantity
// and its squared current spread times the squared quantity; the calculated
// required current is the typical current plus the root of the squared spreads.
// The arithmetic is done in doubles throughout (every Real6 read is exact in a
// double); the chip count is held wide so large designs add up right.
#include "calc/records/calculations.h"

#include <cmath>

namespace vlt {

namespace {

// The typical current plus the root of the summed squared spreads, in mA.
double CalculatedCurrent(const ProcessingSums& s) {
  return s.typCurrent + std::sqrt(s.deltaSquared);
}

}  // namespace

// Zeroes the slot sums, the grand sums and every calculated result.
void ClearProcessingSums(ProcessingResults& p) {
  for (SlotResults& r : p.input) r = SlotResults{};
  p.grand = ProcessingSums{};
  p.shownCalCurrent = p.shownCalWattage = 0;
}

// What one record adds to the sums at supply voltage vcc.
ProcessingSums RecordSums(const RecordNode& n, FileKind kind, double vcc) {
  return LineSums(Quantity(n), TypIcc(n, kind), MaxIcc(n, kind), vcc);
}

// Adds every record of the list into the slot's sums at supply voltage vcc, then the
// slot's sums into the grand sums.
void AddFileSums(ProcessingResults& p, Slot slot, const RecordList& list, double vcc) {
  AddFileSums(p, slot, list, vcc, [](const RecordNode&) {});
}

// The calculated current and wattage of one slot, which also become the shown results.
void ComputeSingleResults(ProcessingResults& p, Slot slot, double assignedVcc) {
  SlotResults& r = p.Of(slot);
  r.calCurrent = CalculatedCurrent(r.sums);
  r.calWattage = r.calCurrent * assignedVcc;
  p.shownCalCurrent = r.calCurrent;
  p.shownCalWattage = r.calWattage;
}

// The shown results of two files processed together, from the grand sums.
void ComputeCombinedResults(ProcessingResults& p, double commonVcc) {
  p.shownCalCurrent = CalculatedCurrent(p.grand);
  p.shownCalWattage = p.shownCalCurrent * commonVcc;
}

}  // namespace vlt
