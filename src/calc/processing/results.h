// The results of a processing cycle on screen and the offer to save them in
// a report file. The report is written in two steps: OfferReport creates the
// file and writes the head of the record table; the session then writes the
// records of each selected slot and FinishReport ends the file.
#pragma once
#include "calc/context.h"
#include "platform/dos.h"

namespace vlt {

// Draws the results table of Slot::First, Slot::Second or Slot::Combined (both files
// together) into the current window.
void ShowResults(CalcContext& c, Slot source);
// The save question, the name prompt and the creation of the report; true when the
// file was created and its record table begun (the write pass follows).
bool OfferReport(CalcContext& c, DosFile& report);
// Ends the record table, writes the totals, closes the report and confirms it on screen.
void FinishReport(CalcContext& c, DosFile& report);

}  // namespace vlt
