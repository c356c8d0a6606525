// One processing cycle on the DataFiles of the input slots: the results of
// the selected slots, and the report of them as text. The slots are taken in
// the order of the command; one slot alone is processed at its own ASSIGNED
// Vcc, several together at a common Assigned Vcc. Nothing here changes a list.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "calc/engine/file_state.h"
#include "calc/records/processing_sums.h"

namespace vlt {

// The results of the slots: without commonVcc each slot's sums and calculated values
// at its own ASSIGNED Vcc (the shown values are those of the last slot); with it every
// sum at commonVcc and the shown values of the slots together.
ProcessingResults ComputeCycle(const DataState& d, const std::vector<Slot>& slots,
                               std::optional<double> commonVcc);

// The report: the record table of every selected slot's records in command order, then
// the totals section of the results.
std::string ReportText(const DataState& d, const std::vector<Slot>& slots,
                       const ProcessingResults& r);

}  // namespace vlt
