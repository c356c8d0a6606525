// The editing core of the line editors: one key at a time on the text and its
// cursor index.
#include "toolkit/line_editing.h"

#include <algorithm>
#include <utility>

namespace vlt {

namespace {

int Length(const EditLine& l) { return static_cast<int>(l.text.size()); }

// Store c at the index, overwriting; the index advances but stays on the last cell.
void Overwrite(EditLine& l, char c) {
  // The index is 1-based and at most one past the text, so beyond the end means exactly one new
  // character.
  if (l.index > Length(l)) l.text.push_back(c);
  else l.text[l.index - 1] = c;
  // In a full three-cell line "abc" with index 3, typing d gives "abd" and the index stays 3.
  if (++l.index > l.length) l.index = l.length;
}

KeyEffect Character(EditLine& l, uint8_t c, const EditKeys& keys) {
  if (c >= 32) {
    Overwrite(l, static_cast<char>(c));
    return KeyEffect::Typed;
  }
  switch (c) {
    case key::kBackspace:
      if (l.index > 1) {
        // Removes the character before the index, not the one under it: a full "abc" in three
        // cells, index 3, becomes "ac" with index 2.
        l.text.erase(l.index - 2, 1);
        --l.index;
      }
      return KeyEffect::Edited;
    case key::kCtrlY:
      if (!keys.fieldKeys) return KeyEffect::None;
      l.text.clear();
      l.index = 1;
      return KeyEffect::Edited;
    case key::kEnter:
      return KeyEffect::Ends;
    case key::kTab:
      return keys.fieldKeys ? KeyEffect::Ends : KeyEffect::None;
    case key::kEsc:
      // On a full line with the index on the last cell, the stored Esc replaces the last
      // character.
      if (keys.escTyped) Overwrite(l, static_cast<char>(c));
      return KeyEffect::Ends;
    default:
      return KeyEffect::None;
  }
}

KeyEffect Extended(EditLine& l, uint8_t scan, const EditKeys& keys) {
  // Function keys end editing whatever the key set says, so this test comes before the switch.
  if (scan >= key::kF1 && scan <= key::kF10) return KeyEffect::Ends;
  const int length = Length(l);
  switch (scan) {
    case key::kHome:
      if (keys.homeEndEnd) return KeyEffect::Ends;
      l.index = 1;
      return KeyEffect::None;
    case key::kEnd:
      if (keys.homeEndEnd) return KeyEffect::Ends;
      // A full line has no cell after its text, so the index goes to the last character instead.
      l.index = std::min(length + 1, l.length);
      return KeyEffect::None;
    case key::kLeft:
      l.index = std::max(1, l.index - 1);
      return KeyEffect::None;
    case key::kRight:
      // Two limits hold: the last cell, and one past the text, so no gap can open before a typed
      // character.
      if (l.index < l.length && l.index < length + 1) ++l.index;
      return KeyEffect::None;
    case key::kDel:
      if (l.index <= length) l.text.erase(l.index - 1, 1);
      return KeyEffect::Edited;
    case key::kIns:
      if (!keys.fieldKeys) return KeyEffect::None;
      if (l.index <= length + 1) l.text.insert(l.text.begin() + (l.index - 1), ' ');
      // The blank may push a full line over its length; the last character is then lost: "abc" in
      // three cells, index 1, becomes " ab".
      if (Length(l) > l.length) l.text.resize(l.length);
      return KeyEffect::Edited;
    case key::kUp:
    case key::kDown:
      return keys.upDownEnd ? KeyEffect::Ends : KeyEffect::None;
    case key::kPgUp:
    case key::kPgDn:
    case key::kShiftTab:
    case key::kCtrlLeft:
    case key::kCtrlRight:
      return keys.fieldKeys ? KeyEffect::Ends : KeyEffect::None;
    default:
      return KeyEffect::None;
  }
}

}  // namespace

EditLine StartLine(std::string text, int length) {
  // A length of at least 1 keeps index 1 a real cell even when the caller passes zero or less.
  EditLine l{std::move(text), std::max(1, length)};
  if (Length(l) > l.length) l.text.resize(l.length);
  l.index = std::min(Length(l) + 1, l.length);
  return l;
}

KeyEffect PressKey(EditLine& line, KeyCode key, const EditKeys& keys) {
  // A zero character code marks an extended key, and only then is the scan code looked at.
  return key.ch != 0 ? Character(line, key.ch, keys) : Extended(line, key.scan, keys);
}

}  // namespace vlt
