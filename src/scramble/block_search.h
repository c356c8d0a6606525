// The search for a record inside a program's own executable. The record
// starts with a marker (a length-prefixed string) that occurs once in the
// file; the search runs backwards from a remembered position, or from the end
// of the file, and its result is that of comparing the marker at every
// position, one byte back at a time, down to position 1, while it reads the
// file in large blocks. The marker is handed in by the caller from the
// record in memory, so no second copy of its bytes exists in the program.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/dos.h"

namespace vlt {

struct BlockSearchResult {
  bool found = false;
  int64_t markerAt = 0;       // file offset of the marker's first byte when found
  int64_t positionAfter = 0;  // the file position after the last comparison's read
};

// Searches the open file (records of one byte) backwards for the marker of `length`
// bytes, from position `from` when it is above 0, else from size - length. A DOS code
// when a read fails; a marker at position 0 or 1 counts as not found, as the search
// stops before it.
int FindBlockBackwards(DosFile& f, int64_t from, const uint8_t* marker, size_t length,
                       BlockSearchResult& result);

}  // namespace vlt
