// Saving a list whole to its file. The saver first estimates the room on the
// target drive; then the file is replaced through a temporary file, so a write
// that fails part-way leaves the old file whole. A DataBase that could not be
// read at start-up is never written over, and one read while another program
// held it is replaced only while it is still as it was read. The saved file is
// held locked afterwards, as the file it was loaded from was, and a file the
// list has left for another name is let go. A save is one attempt: a screen
// that offers Retry after a failed create saves again.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "calc/engine/disk_full.h"
#include "calc/engine/file_hooks.h"
#include "calc/engine/file_state.h"

namespace vlt {

// The list is in its file.
struct Saved {};
// The file could not be begun at its name (a drive not ready or write-protected, a
// directory missing, a file another program holds or changed since it was read): the
// same save may be tried again, or the list go to another name.
struct CreateFailed {
  DosStatus status;
};
// The file cannot be written where it belongs (a write that failed part-way, a DataBase
// that could not be read at start-up): the list must go to another name.
struct NeedsName {
  DosStatus status;
};
// DiskFull: the file's records and header, which the drive lacks with 1024 bytes to spare.
using SaveOutcome = std::variant<Saved, DiskFull, CreateFailed, NeedsName>;

// The DOS code of a save that did not succeed: 101 for a full disk (0 for Saved).
int SaveFailureCode(const SaveOutcome& o);

// The bytes the file of a list takes: its records and the header.
int64_t BytesNeeded(const RecordList& list, FileKind kind);
// True when the drive of the file's (full) name has 1024 bytes to spare beyond the file;
// an unknown or invalid drive has no room.
bool HasRoomFor(const Dos& d, const FileState& file, FileKind kind);

// Begins the replacement of the file at its name, one that was read while another
// program held it only while it is still as it was read (else 33). A DOS code.
DosStatus CreateSaveTarget(Dos& d, const FileState& file, FileKind kind, DosFile& f);

// Saves the list of `file` (a DataFile with its ASSIGNED Vcc, or the DataBase) to its
// name, hooks.begin once the file is begun, before the records are written. `lockedName` is the name the file's lock is held under (the name
// it was read from or last saved to); after a save to another name that lock is let go.
SaveOutcome SaveList(Dos& d, FileState& file, FileKind kind, const std::string& lockedName,
                     const FileHooks& hooks = {});

}  // namespace vlt
