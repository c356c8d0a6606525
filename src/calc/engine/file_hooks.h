// How a caller with a screen shows the records of a file going by while the
// engine reads or writes them: a box opened before the first, a turning bar
// for each. The engine draws nothing itself; a caller without a screen leaves
// both hooks empty.
#pragma once
#include <cstdint>
#include <functional>

#include "calc/records/records.h"

namespace vlt {

struct FileHooks {
  // The records are about to be read or written: this many of them after the header.
  std::function<void(int64_t records)> begin;
  // Called after each record read or written.
  RecordProgress progress = nullptr;
  void* user = nullptr;
};

}  // namespace vlt
