// The data-entry session: annexing new records to a DataFile.
#pragma once
#include "calc/context.h"

namespace vlt {

// Runs the entry session on input slot `slot` inside the Annexing window, with its
// key bar on row barRow.
void AnnexRecords(CalcContext& c, Slot slot, int barRow);

}  // namespace vlt
