// Finding a part number in the DataBase, offering a found part for transfer,
// and copying a part's fields between DataBase and DataFile records.
#pragma once
#include <string>

#include "calc/context.h"

namespace vlt {

// The first DataBase record whose 15-character part number equals partNumber (blanks
// included), leaving out `prepared`, the record kept ready for a new part; nullptr when none.
const RecordNode* FindPartNumber(const RecordList& dataBase, const std::string& partNumber,
                                 const RecordNode* prepared);

// With TransferConfirm set, shows the found part in the PART NUMBER MATCH FOUND box
// and asks whether to take it (Y and Enter say yes); without it the answer is yes.
bool AskTransfer(CalcContext& c, const RecordNode& found);

// Manufacturer, MAX Vcc, TYP Icc, MAX Icc and pins of a DataBase record into a DataFile record.
void CopyPartFromDataBase(const RecordNode& dataBase, RecordNode& dataFile);
// Part number, manufacturer, MAX Vcc, TYP Icc, MAX Icc and pins of a DataFile record
// into a DataBase record.
void CopyPartToDataBase(const RecordNode& dataFile, RecordNode& dataBase);

}  // namespace vlt
