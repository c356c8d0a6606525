// The DOS error boxes, the SYNTAX ERROR box and the FILE READ ERROR boxes.
#pragma once
#include "toolkit/toolkit.h"

namespace vlt {

// Shows the box for a DOS result code at the given screen row; true when the user
// answered Retry (only codes 150 and 152 ask).
bool ReportDosError(Toolkit& tk, int code, int row);
void ShowSyntaxError(Toolkit& tk);
// The Disk Error box of a drive without room for a file ("Disk write aborted", 2 s).
void ShowNoRoomBox(Toolkit& tk);

enum class ReadErrorForm { DataBaseInput, UnrecognizedInput, DataBaseMerge, NotDataBaseMerge,
                           UnrecognizedMerge, DataFileAsDataBase };
void ShowFileReadError(Toolkit& tk, ReadErrorForm form);

}  // namespace vlt
