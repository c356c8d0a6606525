// Splitting a typed command of at most 8 characters into its first word (an
// action number of at most 4 positions) and the rest (a file number or help
// topic). The configuration menu uses only the first word.
#pragma once
#include <string>

namespace vlt {

struct SplitWords {
  std::string first;   // what goes into the numeric entry for the action number
  std::string second;  // the rest after the first word and its blanks; empty when none
};

SplitWords SplitCommand(const std::string& command);

}  // namespace vlt
