// Opening the DataFile of an input slot: its lock taken first, so that a second
// program cannot load it for writing too, then the file read into the slot's
// list; or, for a name that is no file yet, a new DataFile of the header alone.
// The lock stays while the slot holds the file; a file that was not taken is
// let go again. Each call is one attempt: a screen that offers Retry calls it
// again.
#pragma once
#include <cstdint>
#include <string>

#include "calc/engine/file_hooks.h"
#include "calc/engine/file_state.h"

namespace vlt {

// Takes the lock of a file the program will write back: 0, or 32 while another program
// holds it. A file that cannot be locked for another reason (a missing one too) is left
// to the open that follows.
DosStatus LockForWriting(Dos& d, const std::string& name);

// Locks the slot's file (its checked name) and opens it for reading: 0, 2 when there is no
// such file, 32 while another program holds it, or the DOS code of the failed open; on a
// failure the lock is let go. The slot gets an empty list if it had none.
DosStatus OpenDataFile(Dos& d, FileState& slot, DosFile& f);

// What an opened file held.
struct Loaded {
  // DataFile: read into the slot. DataBase, or Unrecognized (no DataFile header, too short
  // for one, or records that cannot all be read, which would look empty and be deleted at
  // closing): not taken.
  FileKind kind = FileKind::Unrecognized;
  int64_t partialBytes = 0;  // of an incomplete last record, left out of the list
};

// Reads the opened file into the slot (hooks.begin before its header) and closes it: a
// DataFile's header gives the slot's ASSIGNED Vcc, its records the list. A file of another
// kind is let go.
Loaded LoadDataFile(Dos& d, DosFile& f, FileState& slot, const FileHooks& hooks = {});

// Creates the slot's file holding its header alone (the slot's ASSIGNED Vcc) and locks it;
// the slot is empty. A DOS code.
DosStatus CreateDataFile(Dos& d, FileState& slot);

}  // namespace vlt
