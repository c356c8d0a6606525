// A text file the calculator makes (the processing report, the DataFile text
// export), written whole in one call through the one way to write: created
// (replacing a file of that name), its bytes, then closed. A failed write or
// close leaves the old file of that name whole. The outcome tells the screen
// what to show: the file written, the creation refused (the screen may retry
// or ask for another name), the drive full, or another DOS error.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "calc/engine/disk_full.h"
#include "platform/dos.h"

namespace vlt {

struct Written {};
// The file could not be created; nothing was written.
struct NotCreated {
  DosError error;
};
// Written, or why not: a DosError is a write or close that failed otherwise.
using TextFileOutcome = std::variant<Written, NotCreated, DiskFull, DosError>;

// Creates the file `name` and writes `text` into it; `created` is called once the file
// is created and before its bytes go out (a screen shows that it is writing).
TextFileOutcome WriteTextFile(Dos& d, const std::string& name, const std::string& text,
                              const std::function<void()>& created = {});

// The DOS code of an outcome: 0 when written, kDiskFull for a full drive.
int OutcomeCode(const TextFileOutcome& o);

}  // namespace vlt
