// The sums of a cycle are added slot by slot, as the calculations define them,
// and the report is the record table of the same slots in the same order
// followed by the totals.
#include "calc/engine/processing_cycle.h"

#include "calc/engine/record_table.h"
#include "calc/records/calculations.h"

namespace vlt {

// The results of the selected slots.
ProcessingResults ComputeCycle(const DataState& d, const std::vector<Slot>& slots,
                               std::optional<double> commonVcc) {
  ProcessingResults r;
  for (Slot k : slots) {
    const FileState& file = d.File(k);
    AddFileSums(r, k, file.list, commonVcc.value_or(file.assignedVcc));
    if (!commonVcc) ComputeSingleResults(r, k, file.assignedVcc);
  }
  if (commonVcc) ComputeCombinedResults(r, *commonVcc);
  return r;
}

// The report of the selected slots.
std::string ReportText(const DataState& d, const std::vector<Slot>& slots,
                       const ProcessingResults& r) {
  std::string text = RecordTableHead();
  for (Slot k : slots) AppendRecordLines(text, d.File(k).list);
  return text + RecordTableEnd() + TotalsSection(r);
}

}  // namespace vlt
