// What data entry does with the DataBase besides looking a part number up
// (FindPartNumber): a known part's figures taken into the record being
// entered, and a new part added to the DataBase in the record kept ready at
// its end.
#pragma once
#include <cstdint>

#include "calc/engine/file_state.h"
#include "calc/records/data_base_lookup.h"

namespace vlt {

// The item number a record linked at a list's end gets: its predecessor's + 1, or 1 in
// an empty list. Past 32767 it stays 32767, as resequencing gives it: a number wrapped
// round to a negative one would make the list read as empty.
int16_t NextItemNumber(const RecordNode& n);

// A part found in the DataBase into a DataFile record: manufacturer, MAX Vcc, TYP Icc,
// MAX Icc and pins, and the slot's ASSIGNED Vcc.
void TakeKnownPart(const RecordNode& found, double assignedVcc, RecordNode& record);

// A new part typed into a DataFile record joins the DataBase in `prepared` (linked at
// its end): the next item number, the part number and figures; the DataBase is changed.
void AddPartToDataBase(const RecordNode& entered, RecordNode& prepared, FileState& dataBase);

}  // namespace vlt
