// A prompt's reading of its line: the standard reading of a special ending,
// then what the prompt makes of the ending key (help, leave, read again).
#include <utility>

#include "toolkit/input.h"

namespace vlt {

namespace {

// A line ended by a special key whose first character is an accepted one (Esc or a code
// from 32 up) is emptied, and that character's code becomes the ending key.
void ApplyStandardReading(InputLine& line) {
  if (line.lastKey == 0 || line.text.empty()) return;
  const uint8_t first = static_cast<uint8_t>(line.text[0]);
  if (first == key::kEsc || first >= 32) {
    line.lastKey = first;
    line.text.clear();
  }
}

PromptEnd EndOf(uint8_t lastKey, const PromptKeys& keys) {
  switch (lastKey) {
    case 0: return PromptEnd::Answer;
    case key::kF1: return keys.f1;
    case key::kEsc: return keys.esc;
    default: return keys.otherKeys;
  }
}

}  // namespace

PromptReply ReadPrompt(Toolkit& tk, int column, int row, int maxLength, const PromptKeys& keys,
                       int shownCells) {
  InputLine line = ReadInputLine(tk, column, row, maxLength, shownCells);
  if (keys.standardReading) ApplyStandardReading(line);
  return {EndOf(line.lastKey, keys), std::move(line.text), line.lastKey};
}

}  // namespace vlt
