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
  for (;;) {
    const Parsed<double> value = ParseReal(EditUntilEnter(tk, column, row, width));
    if (EntryAccepted(tk, value)) return value.value;
  }
}

int16_t ReadQuantity(Toolkit& tk, int column, int row) {
  for (;;) {
    const Parsed<int16_t> value = ParseInteger(EditUntilEnter(tk, column, row, 3));
    if (EntryAccepted(tk, value)) return value.value == 0 ? 1 : value.value;
  }
}

int16_t ReadPins(Toolkit& tk, int column, int row, int barRow) {
  DrawPinsArrow(tk, barRow, true);
  Parsed<int16_t> pins;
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
    pins = ParseInteger(text);
    if (EntryAccepted(tk, pins)) break;
  }
  DrawPinsArrow(tk, barRow, false);
  return pins.value;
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
