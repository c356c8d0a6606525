// Supply current and wattage: the sums of one or two DataFiles and the
// calculated required current and wattage. Currents in mA, wattages in mW.
#pragma once
#include "calc/records/processing_sums.h"
#include "calc/records/records.h"

namespace vlt {

void ClearProcessingSums(ProcessingResults& p);
// What one record adds to each sum at supply voltage vcc (its quantity times its currents,
// the same times vcc, its quantity, its squared spread times the squared quantity).
ProcessingSums RecordSums(const RecordNode& n, FileKind kind, double vcc);
// The same from a record's quantity q, TYP Icc and MAX Icc (mA), for a caller that has
// them at hand.
inline ProcessingSums LineSums(int16_t q, double typ, double max, double vcc) {
  ProcessingSums r;
  const double quantity = q;
  r.typCurrent = quantity * typ;
  r.maxCurrent = quantity * max;
  r.typWattage = (vcc * typ) * quantity;
  r.maxWattage = (vcc * max) * quantity;
  r.chips = q;
  r.deltaSquared = ((max - typ) * (max - typ)) * (quantity * quantity);
  return r;
}
// Adds one sum set into another.
inline void AddSums(ProcessingSums& into, const ProcessingSums& from) {
  into.typCurrent += from.typCurrent;
  into.maxCurrent += from.maxCurrent;
  into.typWattage += from.typWattage;
  into.maxWattage += from.maxWattage;
  into.chips += from.chips;
  into.deltaSquared += from.deltaSquared;
}
// Add every record of the list, Head to Tail, into slot's sums with vcc as the supply
// voltage, then the slot's sums into the grand sums.
void AddFileSums(ProcessingResults& p, Slot slot, const RecordList& list, double vcc);
// The same, showing each record to see(record) once it is added, for a caller that has
// to go through the list anyway.
template <class See>
void AddFileSums(ProcessingResults& p, Slot slot, const RecordList& list, double vcc, See see) {
  ProcessingSums& s = p.Of(slot).sums;
  for (const RecordNode* n = list.head; n != nullptr; n = n->next) {
    AddSums(s, RecordSums(*n, list.kind, vcc));
    see(*n);
    if (n == list.tail) break;
  }
  AddSums(p.grand, s);
}
void ComputeSingleResults(ProcessingResults& p, Slot slot, double assignedVcc);
void ComputeCombinedResults(ProcessingResults& p, double commonVcc);

}  // namespace vlt
