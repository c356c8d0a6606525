// Input initialization: CHIP.BSE read or created, one or two DataFiles loaded or created.
#pragma once
#include "calc/context.h"

namespace vlt {

void InitializeInputFiles(CalcContext& c);  // sets shell.programAborted on abort
void LoadDataBase(CalcContext& c, DosFile& f);
FileKind LoadDataFileSlot(CalcContext& c, Slot slot, DosFile& f);
void AskAssignedVcc(CalcContext& c, Slot slot);
// DisplayName and NameTruncated of a slot from its checked name.
void SetDisplayName(FileState& slot);

// CHIP.BSE at start-up: looked for along APPEND, read, created when missing, or reported
// (a file that exists but cannot be read is marked unreadable, so it is never written over).
void OpenDataBaseFile(CalcContext& c);
// Opens and loads, or creates, the file of a slot whose name was checked; true when the
// slot is settled.
bool OpenInputSlot(CalcContext& c, Slot slot);
// The box of a file read without the partial record at its end (`what` names the file:
// " Input file", " CHIP.BSE"): the user learns that a save writes it without those bytes.
void ShowPartialRecord(Toolkit& tk, const std::string& what, int64_t bytes);
// Locks a file that will be written back, with the sharing-violation box at row and its
// Retry; false when the user gave up.
bool LockForWriting(CalcContext& c, const std::string& name, int row);

}  // namespace vlt
