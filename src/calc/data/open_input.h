// Input initialization: CHIP.BSE read or created, one or two DataFiles loaded or created.
#pragma once
#include <optional>

#include "calc/context.h"

namespace vlt {

// Whether input initialization settled its files or the user aborted the program (Esc
// confirmed at the first name, or at the prompt for a place to create CHIP.BSE).
enum class InputEnd { Ready, Aborted };

// Which input initialization runs: the start-up's, which opens CHIP.BSE first, or
// re-initialization's, which keeps the DataBase in memory as it is.
enum class InputPass { StartUp, Reinitialization };

// The name checks' room estimate counts the records of `roomFor`, the DataFile of the
// command that asked for the pass (none at start-up).
InputEnd InitializeInputFiles(Toolkit& tk, DataState& data, InputPass pass,
                              std::optional<Slot> roomFor);
// The ASSIGNED Vcc prompt of a DataFile about to be created.
void AskAssignedVcc(Toolkit& tk, FileState& slot);
// DisplayName and NameTruncated of a slot from its checked name.
void SetDisplayName(FileState& slot);

// CHIP.BSE at start-up: looked for along APPEND, read, created when missing, or reported
// (a file that exists but cannot be read is marked unreadable, so it is never written over).
InputEnd OpenDataBaseFile(Toolkit& tk, DataState& data);
// Reads an opened file into the slot inside the Reading box with its bar (a partial last
// record, or a file of another kind, told in a box); what it was.
FileKind ReadInputFile(Toolkit& tk, FileState& slot, DosFile& f);
// Reads the opened CHIP.BSE into the DataBase inside the Reading CHIP.BSE box with its bar
// (the boxes of an empty one, of a DataFile, of a partial last record).
void ReadDataBaseFile(Toolkit& tk, FileState& db, DosFile& f);
// Opens and loads, or creates, the file of a slot whose name was checked; true when the
// slot is settled.
bool OpenInputSlot(Toolkit& tk, FileState& slot);
// The box of a file read without the partial record at its end (`what` names the file:
// " Input file", " CHIP.BSE"): the user learns that a save writes it without those bytes.
void ShowPartialRecord(Toolkit& tk, const std::string& what, int64_t bytes);

}  // namespace vlt
