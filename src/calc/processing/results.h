// The results of a processing cycle on screen and the offer to save them in
// a report file, which is written whole in one engine call once it has a name.
#pragma once
#include <optional>
#include <vector>

#include "calc/context.h"

namespace vlt {

// Draws the results table of Slot::First, Slot::Second or Slot::Combined (both files
// together) into the current window.
void ShowResults(Toolkit& tk, const ProcessingResults& r, Slot source);
// The save question, the name prompt and the report of the slots (their records in
// this order and the totals of `proc`) written, with the confirmation or the error;
// the name's room estimate counts the records of `roomFor`.
void OfferReport(Toolkit& tk, const DataState& data, ProcessingState& proc,
                 const std::vector<Slot>& slots, std::optional<Slot> roomFor);

}  // namespace vlt
