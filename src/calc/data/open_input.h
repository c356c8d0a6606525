// Input initialization: CHIP.BSE read or created, one or two DataFiles loaded or created.
#pragma once
#include "calc/context.h"

namespace vlt {

// Whether input initialization settled its files or the user aborted the program (Esc
// confirmed at the first name, or at the prompt for a place to create CHIP.BSE).
enum class InputEnd { Ready, Aborted };

InputEnd InitializeInputFiles(CalcContext& c);
void AskAssignedVcc(CalcContext& c, Slot slot);
// DisplayName and NameTruncated of a slot from its checked name.
void SetDisplayName(FileState& slot);

// CHIP.BSE at start-up: looked for along APPEND, read, created when missing, or reported
// (a file that exists but cannot be read is marked unreadable, so it is never written over).
InputEnd OpenDataBaseFile(CalcContext& c);
// Reads an opened file into the slot inside the Reading box with its bar (a partial last
// record, or a file of another kind, told in a box); what it was.
FileKind ReadInputFile(Toolkit& tk, FileState& slot, DosFile& f);
// Reads the opened CHIP.BSE into the DataBase inside the Reading CHIP.BSE box with its bar
// (the boxes of an empty one, of a DataFile, of a partial last record).
void ReadDataBaseFile(Toolkit& tk, FileState& db, DosFile& f);
// Opens and loads, or creates, the file of a slot whose name was checked; true when the
// slot is settled.
bool OpenInputSlot(CalcContext& c, Slot slot);
// The box of a file read without the partial record at its end (`what` names the file:
// " Input file", " CHIP.BSE"): the user learns that a save writes it without those bytes.
void ShowPartialRecord(Toolkit& tk, const std::string& what, int64_t bytes);

}  // namespace vlt
