// Offering a part found in the DataBase for transfer, and copying a new part
// into the DataBase. The look-up itself and the copy of a found part into a
// DataFile record are the data layer's (FindPartNumber, CopyPartFromDataBase).
#pragma once
#include <string>

#include "calc/context.h"
#include "calc/records/data_base_lookup.h"

namespace vlt {

// With TransferConfirm set, shows the found part in the PART NUMBER MATCH FOUND box
// and asks whether to take it (Y and Enter say yes); without it the answer is yes.
bool AskTransfer(Toolkit& tk, const Settings& settings, const RecordNode& found);

// Part number, manufacturer, MAX Vcc, TYP Icc, MAX Icc and pins of a DataFile record
// into a DataBase record.
void CopyPartToDataBase(const RecordNode& dataFile, RecordNode& dataBase);

}  // namespace vlt
