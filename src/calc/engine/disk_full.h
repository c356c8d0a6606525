// The outcome of an engine call that found no room on the file's drive, for the
// screens to show their "not enough disk space" box with.
#pragma once
#include <cstdint>

namespace vlt {

// The drive lacks room for the file: `needed` is the bytes it would take (a save,
// which estimates the whole file before it begins: records and header; a text file,
// which finds out as it writes: the bytes that did not fit).
struct DiskFull {
  int64_t needed = 0;
};

}  // namespace vlt
