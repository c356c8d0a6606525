// Looking a part number up in the DataBase list, the way data entry does: the
// typed text with a..z raised to capitals, blank padded or cut to the 15
// characters of a PartNumber, compared with every record's PartNumber from
// Head on, blanks included; the first equal record wins. And the copy of a
// found part's fields into a DataFile record.
#pragma once
#include <string>

#include "calc/records/records.h"

namespace vlt {

// The 15-character PartNumber a typed part number stands for.
std::string PartNumberKey(const std::string& typed);
// The first DataBase record whose PartNumber is the key of partNumber, leaving out
// `prepared` (data entry's record kept ready for a new part); nullptr when none.
const RecordNode* FindPartNumber(const RecordList& dataBase, const std::string& partNumber,
                                 const RecordNode* prepared = nullptr);
// Manufacturer, MAX Vcc, TYP Icc, MAX Icc and pins of one record into another,
// each read and written at its own kind's offsets.
void CopyPartFields(const RecordNode& from, FileKind fromKind, RecordNode& to, FileKind toKind);
// Manufacturer, MAX Vcc, TYP Icc, MAX Icc and pins of a DataBase record into a DataFile record.
void CopyPartFromDataBase(const RecordNode& dataBase, RecordNode& dataFile);

}  // namespace vlt
