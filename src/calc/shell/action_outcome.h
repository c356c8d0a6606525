// What a menu action hands back to its menu loop, which acts on it after the
// write-back of the files the action changed.
#pragma once

namespace vlt {

struct ActionOutcome {
  bool noData = false;       // the action found its file empty: the No data box follows
  bool programEnds = false;  // an abort inside the action ends both menu loops
};

constexpr ActionOutcome kNoData{true, false};
constexpr ActionOutcome kProgramEnds{false, true};

}  // namespace vlt
