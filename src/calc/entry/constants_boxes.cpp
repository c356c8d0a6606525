// The boxes that refuse or warn about a constants command. Each is a
// COMMAND PARSING ERROR window: an empty line (not in the tall box of ignored
// requests), its lines, an empty line, the bell, the closing line, one key.
// The box of a repeated 0 holds one line more than it has rows, so its first
// empty line scrolls away as in a text window.
#include <string>
#include <vector>

#include "calc/entry/constants_boxes.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

const char kReEnter[] = "     Hit any key to re-enter command...";
const char kContinue[] = "     Hit any key to continue processing...";

std::string Quoted(char ch) { return std::string(" '") + ch + "'"; }

std::vector<std::string> RequestLines(const CommandCheck& k) {
  std::vector<std::string> lines;
  if (k.enableAllIgnored) lines.push_back(" Numeral 4 Enable-All  request ignored -");
  if (k.disableAllIgnored) lines.push_back(" Numeral 5 Disable-All request ignored -");
  if (k.exitIgnored) lines.push_back(" Numeral 0 Exit        request ignored -");
  lines.push_back(" - superceded by specific editing commands.");
  lines.push_back(" One of the numerals 4, 5, or 0 must be the");
  lines.push_back(" only number entered in the prompt line.");
  return lines;
}

std::vector<std::string> BoxLines(const CommandCheck& k, CommandBox box) {
  switch (box) {
    case CommandBox::FourFirst:
      return {" To enable all the constants, numeral 4 must", " be the only number entered."};
    case CommandBox::FiveFirst:
      return {" To disable the constants, numeral 5 must be", " the only number entered."};
    case CommandBox::NotRecognizedFirst:
      return {Quoted(k.ch) + " is not recognized in the first digit."};
    case CommandBox::ZeroFirst:
      return {" If exiting, numeral 0 must be the only", " number entered.  Hitting <Enter> alone",
              " will exit the constants assignment window."};
    case CommandBox::Repetition:
      return {Quoted(k.ch) + " is repeated in the command line.", " Repetitions not allowed."};
    case CommandBox::SingleNotUsed: return {Quoted(k.ch) + " is not used."};
    case CommandBox::SingleNonNumeric: return {" Non-numeric char not recognized."};
    case CommandBox::RequestIgnored: return RequestLines(k);
    case CommandBox::UnusedNumbers: return {" Unused numbers in command line ignored."};
    case CommandBox::NonNumeric: return {" Non-numeric characters ignored in command", " line."};
    case CommandBox::NonNumericAndUnused:
      return {" Non-numeric characters and unused numbers", " ignored in command line."};
  }
  return {};
}

}  // namespace

void ShowCommandBox(Toolkit& tk, const CommandCheck& check, CommandBox box) {
  const bool tall = box == CommandBox::RequestIgnored;
  HideCursor(tk);
  OpenCommandParsingError(tk, tall);
  if (!tall) WriteLn(tk);
  for (const std::string& line : BoxLines(check, box)) WriteLn(tk, line);
  WriteLn(tk);
  ErrorBell(tk);
  Write(tk, check.accepted ? kContinue : kReEnter);
  ReadWholeKey(tk);
  CloseWindow(tk);
}

}  // namespace vlt
