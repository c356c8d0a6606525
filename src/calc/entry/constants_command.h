// The command of the constants assignment dialog: up to 11 characters of the
// digits 0 to 5 (each a request), unused digits 6 to 9, blanks and anything
// else (non-numeric). Checking a command either rejects it with one box or
// accepts it, perhaps after warnings, with an ignored disable-all request
// taken out.
#pragma once
#include <string>
#include <vector>

namespace vlt {

enum class CommandBox {
  FourFirst,           // 4 in the first position of a longer command
  FiveFirst,
  NotRecognizedFirst,  // 6..9 or a non-numeric character first
  ZeroFirst,
  Repetition,
  SingleNotUsed,       // a lone 6..9
  SingleNonNumeric,
  RequestIgnored,      // warnings from here on
  UnusedNumbers,
  NonNumeric,
  NonNumericAndUnused,
};

struct CommandCheck {
  bool accepted = false;
  std::string command;             // to apply: an ignored 5 is a blank
  std::vector<CommandBox> boxes;   // a rejection's one box, or the warnings in order
  char ch = ' ';                   // the character a rejection box names
  bool enableAllIgnored = false, disableAllIgnored = false, exitIgnored = false;
};

// Checks a command as typed (an empty command is "0").
CommandCheck CheckConstantsCommand(const std::string& typed);

}  // namespace vlt
