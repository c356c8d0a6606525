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

FieldEdit EditUntilEnter(Toolkit& tk, FieldOptions& options, int column, int row, int width) {
  for (;;) {
    FieldEdit edit = EditField(tk, column, row, width, "", false, options);
    if (edit.exitKey == key::kEnter) return edit;
  }
}

const int16_t kPinPresets[9] = {8, 14, 16, 18, 20, 22, 24, 28, 40};

std::string Capitals(std::string text, size_t width) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  text.resize(width, ' ');
  return text;
}

double ReadRealField(Toolkit& tk, FieldOptions& options, int column, int row, int width) {
  for (;;) {
    const Parsed<double> value = ParseReal(EditUntilEnter(tk, options, column, row, width).text);
    if (EntryAccepted(tk, value)) return value.value;
  }
}

int16_t ReadQuantity(Toolkit& tk, FieldOptions& options, int column, int row) {
  for (;;) {
    const Parsed<int16_t> value = ParseInteger(EditUntilEnter(tk, options, column, row, 3).text);
    if (EntryAccepted(tk, value)) return value.value == 0 ? 1 : value.value;
  }
}

int16_t ReadPins(Toolkit& tk, FieldOptions& options, int column, int row, int barRow) {
  DrawPinsArrow(tk, barRow, true);
  Parsed<int16_t> pins;
  for (;;) {
    int index = kFirstPreset;
    FieldEdit edit;
    for (;;) {
      edit = EditField(tk, column, row, 2, std::to_string(kPinPresets[index - 1]), true, options);
      if (edit.exitKey == key::kUp) index = std::max(1, index - 1);
      else if (edit.exitKey == key::kDown) index = std::min(9, index + 1);
      else break;
    }
    if (edit.exitKey != key::kEnter) continue;
    pins = ParseInteger(edit.text);
    if (EntryAccepted(tk, pins)) break;
  }
  DrawPinsArrow(tk, barRow, false);
  return pins.value;
}

std::string ReadManufacturer(Toolkit& tk, FieldOptions& options, int column, int row) {
  for (;;) {
    const FieldEdit edit = EditField(tk, column, row, 12, "", false, options);
    if (edit.exitKey == key::kF1) ShowHelp(tk, kHelpTopic);
    if (edit.exitKey != key::kEnter) continue;
    return edit.changed ? Capitals(edit.text, 12) : std::string(12, ' ');
  }
}

}  // namespace vlt
