// Keyboard, field input and prompts: key reading in the BIOS form, the
// one-line input reader and the prompts' reading of the key that ended a
// line, the field editor, the password reader, and the PROMPT ERROR box for
// a numeric entry its parser refused.
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/numeric_entry.h"
#include "toolkit/toolkit.h"

namespace vlt {

// One key code; after a 0 the next call gives the scan code of the extended key.
uint8_t ReadKeyCode(Toolkit& tk);
// Both codes at once: {ch, 0} for a character, {0, scan} for an extended key.
KeyCode ReadWholeKey(Toolkit& tk);
// Both codes read one after the other with ReadKeyCode: a scan code left waiting by a
// ReadKeyCode before comes as a character (the one-line input reader reads keys this way).
KeyCode ReadKeyByCodes(Toolkit& tk);
uint8_t UpCaseKey(uint8_t c);
// The answer to a one-key question: the upper-cased character, or 0 for an extended
// key, whose scan code is read and dropped so it cannot reach the next reader.
uint8_t ReadAnswerKey(Toolkit& tk);
void FlushTypeAhead(Toolkit& tk);

// A line as ReadInputLine ended it. lastKey is the key that ended it: 0 for Enter, 27 for
// Esc (which also stands in the text at the cursor index), the scan code of F1..F10 (the
// text is then the one character with that code).
struct InputLine {
  std::string text;
  uint8_t lastKey = 0;
};
// The field takes maxLength characters; shown in fewer cells (shownCells), it scrolls
// to keep the cursor in view. 0 shows all of it.
InputLine ReadInputLine(Toolkit& tk, int column, int row, int maxLength, int shownCells = 0);

// What a prompt makes of the key that ended its line.
enum class PromptEnd {
  Answer,  // Enter: the text is the answer (it may be empty)
  Help,    // show the prompt's help, then read again
  Leave,   // leave the prompt, which menus take as the answer "0"
  Again,   // discard the entry and read again
};

// A prompt's treatment of the keys that end its line. Under the standard reading a line
// ended by a special key is emptied and the code of its first character becomes lastKey,
// so Esc counts as Esc only on an empty line (or with the cursor back at its start) and
// Esc after typing counts as one of the other keys.
struct PromptKeys {
  bool standardReading;
  PromptEnd f1, esc, otherKeys;  // otherKeys: F2..F10 and whatever else lastKey holds
};
// The usual prompt: F1 shows help, Esc on an empty line leaves, every other key reads again.
constexpr PromptKeys kStandardPrompt{true, PromptEnd::Help, PromptEnd::Leave, PromptEnd::Again};
// The ACTION-style prompt: the line is taken as typed and Esc leaves whatever was typed.
constexpr PromptKeys kCommandPrompt{false, PromptEnd::Help, PromptEnd::Leave, PromptEnd::Again};

struct PromptReply {
  PromptEnd end;
  std::string text;     // the line after the reading (the answer, when end is Answer)
  uint8_t lastKey = 0;  // the ending key, after the standard reading when it applies
};
// Reads one line of a prompt at a window position and tells what its ending key means.
PromptReply ReadPrompt(Toolkit& tk, int column, int row, int maxLength, const PromptKeys& keys,
                       int shownCells = 0);

// What a caller sets for a field and keeps from one field to the next: Esc in cell mode
// clears cellMode, and the first typed character clears clearMessageRow.
struct FieldOptions {
  uint8_t windowAttr = 7;        // the surrounding window's colours (SavedAttr): the field
                                 // ends in them, and the message row is blanked in them
  bool cellMode = false;         // Home and End end editing; more endings redraw the field
                                 // in the window's colours
  bool clearMessageRow = false;  // the first typed character blanks row 9, columns 1..69
};
// How a field ended. exitKey is the code of the key that ended it (the character codes
// 9, 13, 27, or the scan code of an extended key); special: that key was Tab, Esc or an
// extended key; changed: a character was typed, or Backspace, Del, Ins or Ctrl-Y pressed.
struct FieldEdit {
  std::string text;
  uint8_t exitKey = 0;
  bool special = false;
  bool changed = false;
};
// Edits a field of width cells drawn black on light grey until a key ends it (a
// FieldEditor on the modal loop); the endings drawn in normal colours use options.windowAttr.
FieldEdit EditField(Toolkit& tk, int column, int row, int width, const std::string& initialText,
                    bool upDownEnds, FieldOptions& options);
std::string ReadPassword(Toolkit& tk);

// True for an entry its parser accepted; a refused one shows the PROMPT ERROR box first.
bool EntryAccepted(Toolkit& tk, EntryFault fault);
template <class T>
bool EntryAccepted(Toolkit& tk, const Parsed<T>& entry) {
  return EntryAccepted(tk, entry.fault);
}

}  // namespace vlt
