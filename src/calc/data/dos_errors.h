// The DOS error boxes, the SYNTAX ERROR box and the FILE READ ERROR boxes.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/dos_error_box.h"
#include "toolkit/toolkit.h"

namespace vlt {

// The calculator's DOS error boxes: each keeps its own title, in the error scheme, and
// there is no box for a full disk (the Disk Error box tells of it).
constexpr DosErrorStyle kDosErrors{scheme::Error, nullptr, false};

void ShowSyntaxError(Toolkit& tk);
// The Disk Error box of a drive without room for a file ("Disk write aborted", 2 s).
void ShowNoRoomBox(Toolkit& tk);

enum class ReadErrorForm { DataBaseInput, UnrecognizedInput, DataBaseMerge, NotDataBaseMerge,
                           UnrecognizedMerge, DataFileAsDataBase };
void ShowFileReadError(Toolkit& tk, ReadErrorForm form);

}  // namespace vlt
