// Opening the DataBase CHIP.BSE at start-up. The name is looked for in the
// current directory, then along APPEND, and kept as a full path. CHIP.BSE is
// held locked for as long as the program runs. A file that exists but cannot
// be opened or read, or that holds a DataFile, leaves the DataBase empty and
// marked unreadable, so that no save writes the list over it; one that
// another program holds is read and marked the same way, with the identity it
// had then, so its changes go to another file, or back into it only while
// nobody changed it since it was read. Each call is one attempt: a screen that
// offers Retry calls it again.
#pragma once
#include <cstdint>
#include <string>

#include "calc/engine/file_hooks.h"
#include "calc/engine/file_state.h"

namespace vlt {

// CHIP.BSE in the current directory, else the first along appendPath (when APPEND is
// available), as a full path.
std::string FindDataBase(const Dos& d, bool appendAvailable, const std::string& appendPath);

// Opens the DataBase file db.name for reading: 0, 2 when it is missing (the caller
// creates it by saving the empty list), or the DOS code of a file that is there but cannot
// be opened, which marks the DataBase unreadable. `locked`: this program holds the file's
// lock (LockForWriting); a file another program holds is opened too, marked unreadable,
// with its identity kept. Its IsChanged is cleared, an empty list made if it had none, and
// a failed open leaves it empty.
DosStatus OpenDataBase(Dos& d, FileState& db, bool locked, DosFile& f);

// What an opened CHIP.BSE held.
enum class DataBaseEnd {
  Loaded,    // read into the list (status says whether its records could all be read)
  Empty,     // shorter than one record: an empty DataBase
  DataFile,  // a DataFile copied over it: the DataBase stays empty, the file untouched
  Failed,    // its header could not be read (status says why)
};
struct DataBaseLoaded {
  DataBaseEnd end = DataBaseEnd::Loaded;
  DosStatus status;
  int64_t partialBytes = 0;  // of an incomplete last record, left out of the list
};

// Reads the opened CHIP.BSE into db.list (hooks.begin after its header, before its
// records) and sets its flags; a DataFile or a failed read marks the DataBase unreadable.
// The file stays open.
DataBaseLoaded LoadDataBase(DosFile& f, FileState& db, const FileHooks& hooks = {});

}  // namespace vlt
