// Reading the fields of a new part. Only Enter ends a field: Esc, Tab, the
// function keys and the other ending keys edit it again, and an entry that is
// not a number shows the parser's PROMPT ERROR box first. The pin-count field
// starts over on its second preset after any ending but Enter.
#include "calc/entry/entry_fields.h"

#include <algorithm>

#include "calc/common/help.h"
#include "calc/entry/key_bars.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr int kHelpTopic = 14;
constexpr int kFirstPreset = 2;  // 1-based: 14 pins

}  // namespace

std::string EditUntilEnter(Toolkit& tk, int column, int row, int width) {
  for (;;) {
    std::string text = EditField(tk, column, row, width, "", false);
    if (tk.field.exitKey == key::kEnter) return text;
  }
}

const int16_t kPinPresets[9] = {8, 14, 16, 18, 20, 22, 24, 28, 40};

std::string Capitals(std::string text, size_t width) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  text.resize(width, ' ');
  return text;
}

double ReadRealField(Toolkit& tk, int column, int row, int width) {
  double value = 0;
  do SetNumericEntry(tk, EditUntilEnter(tk, column, row, width));
  while (!ParseReal(tk, value));
  return value;
}

int16_t ReadQuantity(Toolkit& tk, int column, int row) {
  int16_t value = 0;
  do SetNumericEntry(tk, EditUntilEnter(tk, column, row, 3));
  while (!ParseInteger(tk, value));
  return value == 0 ? 1 : value;
}

int16_t ReadPins(Toolkit& tk, int column, int row, int barRow) {
  DrawPinsArrow(tk, barRow, true);
  int16_t pins = 0;
  for (;;) {
    int index = kFirstPreset;
    std::string text;
    for (;;) {
      text = EditField(tk, column, row, 2, std::to_string(kPinPresets[index - 1]), true);
      if (tk.field.exitKey == key::kUp) index = std::max(1, index - 1);
      else if (tk.field.exitKey == key::kDown) index = std::min(9, index + 1);
      else break;
    }
    if (tk.field.exitKey != key::kEnter) continue;
    SetNumericEntry(tk, text);
    if (ParseInteger(tk, pins)) break;
  }
  DrawPinsArrow(tk, barRow, false);
  return pins;
}

std::string ReadManufacturer(CalcContext& c, int column, int row) {
  for (;;) {
    const std::string text = EditField(c.tk, column, row, 12, "", false);
    if (c.tk.field.exitKey == key::kF1) ShowHelp(c, kHelpTopic);
    if (c.tk.field.exitKey != key::kEnter) continue;
    return c.tk.field.changed ? Capitals(text, 12) : std::string(12, ' ');
  }
}

}  // namespace vlt
