// Input initialization: CHIP.BSE read or created, one or two DataFiles loaded or created.
#pragma once
#include "calc/context.h"

namespace vlt {

void InitializeInputFiles(CalcContext& c);  // sets shell.programAborted on abort
void LoadDataBase(CalcContext& c, DosFile& f);
FileKind LoadDataFileSlot(CalcContext& c, int slot, DosFile& f);
void AskAssignedVcc(CalcContext& c, int slot);
// DisplayName and NameTruncated of a slot from its checked name.
void SetDisplayName(FileState& slot);

}  // namespace vlt
