// The selection command line: up to 11 characters typed after " >" in the
// " Input Selection " window. Characters fall in classes: the file numbers 1
// and 2, the unused numbers 3 to 9, the exit digit 0, the tilde (skipped
// everywhere), the blank (ends the command) and everything else
// (non-numeric). A character's value is its digit value, 0 for non-digits.
// The parser refuses a command with a box and asks again, or accepts it with
// the positions it ignores overwritten by a tilde, after at most one notice
// naming what was ignored; a command left with no file number to process
// (tildes and ignored characters only) is refused. Every box is a " COMMAND
// PARSING ERROR " window.
#include <string>
#include <vector>

#include "calc/common/help.h"
#include "calc/processing/processing_windows.h"
#include "calc/processing/selection.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr char kTilde = '~';
constexpr int kSelectionHelpTopic = 19;

struct ParserFlags {
  bool nonNumeric = false;         // a non-numeric character anywhere
  bool loneNonNumeric = false;     // the command is one non-numeric character
  bool leadingNonNumeric = false;  // a longer command begins with a non-numeric character
  bool firstPositionError = false;
  bool unused = false;             // an unused number after the first position
  bool unassigned = false;         // a file number without a file after the first position
  bool singleReject = false;
  bool repetition = false;
  int repeatedPosition = 0;        // 0-based
  bool exitNotice = false;         // the box about an ignored 0 was shown
};

struct Parser {
  Toolkit& tk;
  std::string sel;  // 11 positions
  int length = 0;   // typed characters
  int fileCount = 0;
  int count = 0;    // valid file numbers
  ParserFlags f;
};

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsUnused(char ch) { return ch >= '3' && ch <= '9'; }
int Value(char ch) { return IsDigit(ch) ? ch - '0' : 0; }
// A file number whose slot holds no file.
bool IsUnassigned(const Parser& p, char ch) { return Value(ch) > p.fileCount && Value(ch) <= 2; }
// A file number whose slot holds a file.
bool IsValidFile(const Parser& p, char ch) { return Value(ch) >= 1 && Value(ch) <= p.fileCount; }
std::string Quoted(char ch) { return std::string(" '") + ch + "' "; }

// Shows one parser box with its message lines and waits for a key.
void ShowParserBox(Toolkit& tk, const std::vector<std::string>& lines) {
  std::vector<BoxLine> rows{""};
  rows.insert(rows.end(), lines.begin(), lines.end());
  rows.emplace_back("");
  ShowBox(tk, win::kParsingError, rows, KeyWait(18), BoxBell::First);
}

// Reads one command; an empty entry or Esc gives "0". F1 shows help and reads again.
std::string ReadCommand(Toolkit& tk) {
  for (;;) {
    WriteAt(tk, 1, 14, " >");
    const PromptReply reply = ReadPrompt(tk, 3, 14, kSelectionLength, kStandardPrompt);
    if (reply.end == PromptEnd::Help) ShowHelp(tk, kSelectionHelpTopic);
    if (reply.end == PromptEnd::Help || reply.end == PromptEnd::Again) continue;
    return reply.end == PromptEnd::Leave || reply.text.empty() ? "0" : reply.text;
  }
}

// Flags every non-numeric character; those after the first position become tildes.
void MarkNonNumeric(Parser& p) {
  for (int i = 0; i < p.length; ++i) {
    const char ch = p.sel[i];
    if (IsDigit(ch) || ch == kTilde || ch == ' ') continue;
    p.f.nonNumeric = true;
    if (i == 0) {
      (p.length == 1 ? p.f.loneNonNumeric : p.f.leadingNonNumeric) = true;
    } else {
      p.sel[i] = kTilde;
    }
  }
}

// Finds the first character that stands again later in the command.
void FindRepetition(Parser& p) {
  for (int i = 0; i < p.length - 1 && p.sel[i] != ' '; ++i) {
    const char ch = p.sel[i];
    if (Value(ch) > p.fileCount || ch == kTilde) continue;
    for (int j = i + 1; j < p.length && p.sel[j] != ' '; ++j) {
      if (p.sel[j] == ch) {
        p.f.repetition = true;
        p.f.repeatedPosition = i;
        return;
      }
    }
  }
}

// Checks the first position of a longer command.
void ScanFirstPosition(Parser& p) {
  const char ch = p.sel[0];
  if (IsUnused(ch)) {
    ShowParserBox(p.tk, {Quoted(ch) + "is not " + "recognized in the first digit. "});
    p.f.firstPositionError = true;
  } else if (ch == '0') {
    ShowParserBox(p.tk, {" If exiting, '0' must be entered alone.",
                        " (However, you need only press <Enter> to", " exit.)"});
    p.f.firstPositionError = true;
    p.f.exitNotice = true;
  } else if (IsUnassigned(p, ch)) {
    ShowParserBox(p.tk, {Quoted(ch) + "is not " + "assigned a filename."});
    p.f.firstPositionError = true;
  } else if (IsValidFile(p, ch)) {
    ++p.count;
  }
}

// Checks one later position of a longer command, ignoring what cannot be processed.
void ScanLaterPosition(Parser& p, int i) {
  const char ch = p.sel[i];
  if (IsUnused(ch)) {
    p.f.unused = true;
  } else if (ch == '0') {
    if (!p.f.exitNotice) ShowParserBox(p.tk, {" Exit command '0' ignored in the command line."});
    p.f.exitNotice = true;
    p.sel[i] = kTilde;
  } else if (IsUnassigned(p, ch)) {
    p.f.unassigned = true;
    p.sel[i] = kTilde;
  } else if (IsValidFile(p, ch)) {
    ++p.count;
  }
}

// Scans a command of two or more characters without a repetition.
void ScanLongCommand(Parser& p) {
  p.f.exitNotice = false;
  for (int i = 0; i < kSelectionLength && p.sel[i] != ' ' && !p.f.firstPositionError; ++i) {
    if (i == 0) ScanFirstPosition(p);
    else if (!p.f.leadingNonNumeric) ScanLaterPosition(p, i);
  }
  if (p.f.leadingNonNumeric) {
    ShowParserBox(p.tk, {Quoted(p.sel[0]) + "is not recognized " + "in the first digit."});
  }
}

// Checks a command of one character; a lone 0 is accepted and means exit.
void ScanSingleCharacter(Parser& p) {
  const char ch = p.sel[0];
  if (IsUnassigned(p, ch)) {
    ShowParserBox(p.tk, {Quoted(ch) + "is not " + "assigned a filename."});
    p.f.singleReject = true;
  } else if (IsValidFile(p, ch)) {
    ++p.count;
  } else if (IsUnused(ch)) {
    ShowParserBox(p.tk, {Quoted(ch) + "is not used."});
    p.f.singleReject = true;
  } else if (p.f.loneNonNumeric) {
    ShowParserBox(p.tk, {" Non-numeric char not recognized."});
    p.f.singleReject = true;
  }
}

bool Rejected(const ParserFlags& f) {
  return f.firstPositionError || f.leadingNonNumeric || f.loneNonNumeric || f.singleReject ||
         f.repetition;
}

// An accepted command that would process nothing: no file number of a loaded file
// before its first blank, and no exit (0, or a blank first).
bool NamesNoFile(const Parser& p) { return p.count == 0 && p.sel[0] != '0' && p.sel[0] != ' '; }

// The notice for what an accepted command had ignored, by unused, unassigned and non-numeric.
void ShowIgnoredNotice(Toolkit& tk, const ParserFlags& f) {
  static const std::vector<std::string> kNotices[8] = {
      {},
      {" Non-numeric characters ignored in command line."},
      {" Unassigned filenumbers ignored in command line."},
      {" Non-numeric characters and unassigned filenumbers", " ignored in command line."},
      {" Unused numbers ignored in command line."},
      {" Non-numeric characters and unused numbers ", " ignored in command line."},
      {" Unused numbers and unassigned filenumbers ", " ignored in command line."},
      {" Non-numeric characters, unused numbers, and", " unassigned filenumbers",
       "ignored in command line."}};
  const int index = (f.unused ? 4 : 0) | (f.unassigned ? 2 : 0) | (f.nonNumeric ? 1 : 0);
  if (index != 0) ShowParserBox(tk, kNotices[index]);
}

}  // namespace

// Shows the table, prompts until a command is accepted and cleans it.
void ParseSelection(Toolkit& tk, const DataState& data, std::string& selection, bool& commonVcc) {
  ShowSelectionTable(tk, data);
  Parser p{tk, std::string(kSelectionLength, ' '), 0, 0, 0, ParserFlags{}};
  p.fileCount = data.loadedFileCount;
  for (;;) {
    p.f = ParserFlags{};
    p.sel.assign(kSelectionLength, ' ');
    const std::string text = ReadCommand(tk);
    p.sel.replace(0, text.size(), text);
    p.length = static_cast<int>(text.size());

    MarkNonNumeric(p);
    if (p.length >= 2) {
      FindRepetition(p);
      if (!p.f.repetition) ScanLongCommand(p);
    }
    if (p.f.repetition) {
      ShowParserBox(tk, {Quoted(p.sel[p.f.repeatedPosition]) + "is repeated " + "in the command line.",
                        " Repetitions not allowed."});
    }
    if (p.length == 1) ScanSingleCharacter(p);
    if (Rejected(p.f)) continue;
    if (!NamesNoFile(p)) break;
    ShowParserBox(tk, {" The command line names no file to process."});
  }
  ShowIgnoredNotice(tk, p.f);
  selection = p.sel;
  commonVcc = p.count >= 2;
}

}  // namespace vlt
