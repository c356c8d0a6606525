// Checking a constants command. Positions count from 1; a position past the
// end of the command reads as a blank. The repetition check and the look at
// positions 2 to 10 both stop at the first blank, so only the first word is
// checked, while every character of the line is applied afterwards.
#include "calc/entry/constants_command.h"

namespace vlt {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsRequest(char ch) { return ch >= '0' && ch <= '5'; }
bool IsUnused(char ch) { return ch >= '6' && ch <= '9'; }
bool IsNonNumeric(char ch) { return !IsDigit(ch) && ch != ' '; }

struct Command {
  std::string text;
  int length() const { return static_cast<int>(text.size()); }
  char At(int p) const { return p >= 1 && p <= length() ? text[p - 1] : ' '; }
};

CommandCheck Reject(CommandBox box, char ch) {
  CommandCheck r;
  r.boxes.push_back(box);
  r.ch = ch;
  return r;
}

// The first character of the first word that stands again later in that word, or a blank.
// Requests are checked, and a non-numeric first character; the unused digits are not.
char RepeatedCharacter(const Command& cmd) {
  for (int j = 1; cmd.At(j) != ' ' && j < cmd.length(); ++j) {
    const char ch = cmd.At(j);
    if (!IsRequest(ch) && !(j == 1 && IsNonNumeric(ch))) continue;
    for (int k = j + 1; k <= cmd.length(); ++k) {
      if (cmd.At(k) == ch) return ch;
      if (cmd.At(k) == ' ') break;
    }
  }
  return ' ';
}

CommandCheck CheckSingle(const Command& cmd) {
  const char ch = cmd.At(1);
  if (IsUnused(ch)) return Reject(CommandBox::SingleNotUsed, ch);
  if (IsNonNumeric(ch)) return Reject(CommandBox::SingleNonNumeric, ch);
  CommandCheck r;
  r.accepted = true;
  r.command = cmd.text;
  return r;
}

}  // namespace

CommandCheck CheckConstantsCommand(const std::string& typed) {
  Command cmd{typed.empty() ? "0" : typed};
  if (cmd.length() == 1) return CheckSingle(cmd);
  bool nonNumeric = false;
  for (int p = 1; p <= cmd.length(); ++p) nonNumeric = nonNumeric || IsNonNumeric(cmd.At(p));
  const char repeated = RepeatedCharacter(cmd);
  if (repeated != ' ') return Reject(CommandBox::Repetition, repeated);

  const char first = cmd.At(1);
  if (first == '4') return Reject(CommandBox::FourFirst, first);
  if (first == '5') return Reject(CommandBox::FiveFirst, first);
  if (first == '0') return Reject(CommandBox::ZeroFirst, first);
  if (IsUnused(first) || IsNonNumeric(first)) return Reject(CommandBox::NotRecognizedFirst, first);

  CommandCheck r;
  r.accepted = true;
  bool unused = false;
  for (int p = 2; p <= 10 && p <= cmd.length() && cmd.At(p) != ' '; ++p) {
    const char ch = cmd.At(p);
    if (ch == '4') r.enableAllIgnored = true;
    if (ch == '0') r.exitIgnored = true;
    if (IsUnused(ch)) unused = true;
    if (ch == '5') {  // the scan goes on past the blank that takes its place
      r.disableAllIgnored = true;
      cmd.text[p - 1] = ' ';
    }
  }
  r.command = cmd.text;
  if (r.enableAllIgnored || r.disableAllIgnored || r.exitIgnored) r.boxes.push_back(CommandBox::RequestIgnored);
  if (unused && !nonNumeric) r.boxes.push_back(CommandBox::UnusedNumbers);
  if (nonNumeric) r.boxes.push_back(unused ? CommandBox::NonNumericAndUnused : CommandBox::NonNumeric);
  return r;
}

}  // namespace vlt
