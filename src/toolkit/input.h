// Keyboard, field input and prompts: key reading in the BIOS form, the
// one-line input reader, the field editor, the password reader and the two
// parsers of the fixed 8-position numeric entry.
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/toolkit.h"

namespace vlt {

// One key code; after a 0 the next call gives the scan code of the extended key.
uint8_t ReadKeyCode(Toolkit& tk);
// Both codes at once: {ch, 0} for a character, {0, scan} for an extended key.
KeyCode ReadWholeKey(Toolkit& tk);
uint8_t UpCaseKey(uint8_t c);
// The answer to a one-key question: the upper-cased character, or 0 for an extended
// key, whose scan code is read and dropped so it cannot reach the next reader.
uint8_t ReadAnswerKey(Toolkit& tk);
void FlushTypeAhead(Toolkit& tk);

std::string ReadInputLine(Toolkit& tk, int column, int row, int maxLength);
// The standard reading of a prompt answer: when the entry ended on a special key and the
// text's first character is an accepted character, LastKey becomes that character's code
// and the text is emptied. Returns LastKey (59 = F1 help, 27 = Esc on an empty line,
// any other non-zero = discard and ask again, 0 = an answer in text).
uint8_t StandardPromptAnswer(Toolkit& tk, std::string& text);

std::string EditField(Toolkit& tk, int column, int row, int width, const std::string& initialText,
                      bool upDownEnds);
std::string ReadPassword(Toolkit& tk);

// Put text into NumericEntry: 8 blanks with the text copied over their start.
void SetNumericEntry(Toolkit& tk, const std::string& text);
// Parse NumericEntry; false (after the PROMPT ERROR box) on a bad entry. ParseInteger
// also refuses a value that does not fit in 16 bits.
bool ParseInteger(Toolkit& tk, int16_t& value);
// The value is the Real6 nearest to the typed number.
bool ParseReal(Toolkit& tk, double& value);

}  // namespace vlt
