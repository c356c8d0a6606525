// Offering a part found in the DataBase for transfer. The look-up itself is the
// record layer's (FindPartNumber); taking a found part into the record and adding
// a new one to the DataBase are the engine's (TakeKnownPart, AddPartToDataBase).
#pragma once
#include <string>

#include "calc/context.h"
#include "calc/records/data_base_lookup.h"

namespace vlt {

// With TransferConfirm set, shows the found part in the PART NUMBER MATCH FOUND box
// and asks whether to take it (Y and Enter say yes); without it the answer is yes.
bool AskTransfer(Toolkit& tk, const Settings& settings, const RecordNode& found);

}  // namespace vlt
