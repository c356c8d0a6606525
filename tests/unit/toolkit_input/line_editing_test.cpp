// The editing core of the line editors without a console: key sequences on a
// line and the text, cursor index and effects they leave, for the input
// line's keys and the field editor's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/line_editing.h"

namespace vlt {
namespace {

// The cast comes first because char may be signed: '\x81' has to arrive as 129, not as a negative
// number.
constexpr KeyCode Ch(char c) { return {static_cast<uint8_t>(c), 0}; }
// A key without a character has 0 as its character and is told apart by its scan code alone.
constexpr KeyCode Ext(uint8_t scan) { return {0, scan}; }
const KeyCode kHome = Ext(key::kHome), kEnd = Ext(key::kEnd), kLeft = Ext(key::kLeft),
              kRight = Ext(key::kRight), kDel = Ext(key::kDel), kIns = Ext(key::kIns),
              kUp = Ext(key::kUp), kBs = Ch(8), kTab = Ch(9), kCtrlY = Ch(25), kEsc = Ch(27);
constexpr KeyEffect kNone = KeyEffect::None, kTyped = KeyEffect::Typed,
                    kEdited = KeyEffect::Edited, kEnds = KeyEffect::Ends;

// The first switch makes up and down end the editing, the second is cell mode, where home and end
// do. Here both are off, so home and end move the cursor and up is ignored.
const EditKeys kField = FieldKeys(false, false);

// One line edited from its start: the text it begins with, the keys in order, and what must be
// left after the last of them.
struct Case {
  const char* name;
  EditKeys keys;
  std::string initial;
  int length;
  std::vector<KeyCode> pressed;
  std::string text;
  // Counted from 1. After the text it is the size plus one, but never more than the length: "AB"
  // gives 3 in four cells, "ABCDEF" gives 6 in six.
  int index;
  std::vector<KeyEffect> effects;  // one per key pressed
};

TEST(LineEditing, KeysOnTheText) {
  // In three cells, A, B and C bring the index to 2, 3 and again 3, so D and then E replace the C
  // and leave "ABE". Backspace with the index at 3 in "ABC" takes out the B and moves the index to
  // 2; del and ins leave the index where it is. Edited is expected even where nothing could be
  // removed.
  const Case cases[] = {
      {"typing appends", kInputLineKeys, "", 4, {Ch('a'), Ch('b')}, "ab", 3, {kTyped, kTyped}},
      {"typing past the length keeps replacing the last cell", kInputLineKeys, "", 3,
       {Ch('A'), Ch('B'), Ch('C'), Ch('D'), Ch('E')}, "ABE", 3,
       {kTyped, kTyped, kTyped, kTyped, kTyped}},
      {"home then typing overwrites", kField, "ABC", 6, {kHome, Ch('X')}, "XBC", 2,
       {kNone, kTyped}},
      {"a full line starts on its last cell", kField, "ABCDEF", 6, {Ch('X')}, "ABCDEX", 6,
       {kTyped}},
      {"the initial text is cut to the length", kField, "ABCDEFGH", 6, {}, "ABCDEF", 6, {}},
      {"backspace removes before the index", kInputLineKeys, "", 4,
       {Ch('A'), Ch('B'), Ch('C'), kLeft, kBs}, "AC", 2, {kTyped, kTyped, kTyped, kNone, kEdited}},
      {"backspace at the start removes nothing but counts", kField, "AB", 6, {kHome, kBs}, "AB",
       1, {kNone, kEdited}},
      {"del removes at the index", kField, "ABC", 6, {kHome, kRight, kDel}, "AC", 2,
       {kNone, kNone, kEdited}},
      {"del past the end removes nothing", kInputLineKeys, "", 4, {Ch('A'), kDel}, "A", 2,
       {kTyped, kEdited}},
      {"right stops after the text", kInputLineKeys, "", 4,
       {Ch('A'), kHome, kRight, kRight, kRight}, "A", 2, {kTyped, kNone, kNone, kNone, kNone}},
      {"right stops on the last cell", kField, "ABC", 3, {kHome, kRight, kRight, kRight}, "ABC",
       3, {kNone, kNone, kNone, kNone}},
      {"left stops at the start", kField, "A", 3, {kLeft, kLeft, kLeft}, "A", 1,
       {kNone, kNone, kNone}},
      {"end on a full line is the last cell", kField, "ABCD", 4, {kHome, kEnd}, "ABCD", 4,
       {kNone, kNone}},
      {"ins opens a blank and cuts to the length", kField, "ABCDEF", 6, {kHome, kIns},
       " ABCDE", 1, {kNone, kEdited}},
      {"ins does nothing on the input line", kInputLineKeys, "", 4, {Ch('A'), kHome, kIns}, "A",
       1, {kTyped, kNone, kNone}},
      {"ctrl-y empties a field", kField, "ABC", 6, {kCtrlY, Ch('Q')}, "Q", 2, {kEdited, kTyped}},
      {"ctrl-y and tab do nothing on the input line", kInputLineKeys, "", 4,
       {Ch('A'), kCtrlY, kTab, kUp, Ch('\x01')}, "A", 2, {kTyped, kNone, kNone, kNone, kNone}},
      {"high codes are typed", kInputLineKeys, "", 4, {Ch('\x81'), Ch('\xFF')}, "\x81\xFF", 3,
       {kTyped, kTyped}},
  };
  for (const Case& c : cases) {
    EditLine line = StartLine(c.initial, c.length);
    std::vector<KeyEffect> effects;
    // The line carries its text and index from key to key, so each effect depends on all the keys
    // before it.
    for (const KeyCode k : c.pressed) effects.push_back(PressKey(line, k, c.keys));
    EXPECT_EQ(c.text, line.text) << c.name;
    EXPECT_EQ(c.index, line.index) << c.name;
    // Comparing the whole lists also catches a row whose number of effects differs from its number
    // of keys.
    EXPECT_EQ(c.effects, effects) << c.name;
  }
}

// Which keys end editing, and what an ending leaves in the line.
TEST(LineEditing, EndingKeys) {
  struct Ending {
    const char* name;
    EditKeys keys;
    KeyCode key;
    bool ends;
    // Shows whether the ending key itself was stored: esc leaves its code 27 behind on the input
    // line but not in a field.
    std::string text;  // after "AB" was typed and the key pressed
  };
  // Each has just one switch on, so a row that ends with it and not with kField shows what that
  // switch does.
  const EditKeys kCell = FieldKeys(false, true), kUpDown = FieldKeys(true, false);
  const Ending endings[] = {
      {"enter ends the input line", kInputLineKeys, Ch(13), true, "AB"},
      {"esc is stored on the input line", kInputLineKeys, kEsc, true, "AB\x1B"},
      {"esc ends a field unstored", kField, kEsc, true, "AB"},
      {"F1 ends the input line", kInputLineKeys, Ext(key::kF1), true, "AB"},
      {"F10 ends a field", kField, Ext(key::kF10), true, "AB"},
      {"tab ends a field", kField, kTab, true, "AB"},
      {"shift-tab ends a field", kField, Ext(key::kShiftTab), true, "AB"},
      {"shift-tab does nothing on the input line", kInputLineKeys, Ext(key::kShiftTab), false,
       "AB"},
      {"pgdn ends a field", kField, Ext(key::kPgDn), true, "AB"},
      {"ctrl-right ends a field", kField, Ext(key::kCtrlRight), true, "AB"},
      {"up is ignored unless it ends", kField, kUp, false, "AB"},
      {"up ends when asked", kUpDown, kUp, true, "AB"},
      {"down ends when asked", kUpDown, Ext(key::kDown), true, "AB"},
      {"home moves outside cell mode", kField, kHome, false, "AB"},
      {"home ends in cell mode", kCell, kHome, true, "AB"},
      {"end ends in cell mode", kCell, kEnd, true, "AB"},
      {"end moves on the input line", kInputLineKeys, kEnd, false, "AB"},
  };
  for (const Ending& e : endings) {
    // Six cells leave room after "AB", so a stored key is appended and cannot replace the B.
    EditLine line = StartLine("", 6);
    PressKey(line, Ch('A'), e.keys);
    PressKey(line, Ch('B'), e.keys);
    // Only ending or not is checked here; a row with false accepts any other effect.
    EXPECT_EQ(e.ends, PressKey(line, e.key, e.keys) == KeyEffect::Ends) << e.name;
    EXPECT_EQ(e.text, line.text) << e.name;
  }
}

// The text never grows past the length, nor the index past its cells, whatever is pressed.
TEST(LineEditing, StaysInsideItsCells) {
  // Typing and ins push against the length, the removing keys against an empty line, and esc is in
  // the list because the limits must hold even when keys follow one that ended the editing.
  const KeyCode all[] = {Ch('x'), kEsc, kBs, kCtrlY, kTab, kHome, kEnd, kLeft, kRight, kDel, kIns};
  for (const EditKeys& keys : {kInputLineKeys, kField}) {
    // Starts full, so the first typed key already meets the limit.
    EditLine line = StartLine("abc", 3);
    unsigned seed = 1;
    for (int i = 0; i < 2000; ++i) {
      // A fixed seed and unsigned arithmetic that wraps give the same keys on every run. The key
      // is picked from the bits above the lowest 16, as the low bits of such a generator repeat
      // after a short while.
      seed = seed * 1103515245u + 12345u;
      PressKey(line, all[(seed >> 16) % (sizeof all / sizeof all[0])], keys);
      ASSERT_LE(line.text.size(), 3u);
      ASSERT_GE(line.index, 1);
      // An empty text allows only index 1, "a" allows up to 2, and both "ab" and "abc" up to 3,
      // the last cell.
      ASSERT_LE(line.index, std::min<int>(line.text.size() + 1, 3));
    }
  }
}

}  // namespace
}  // namespace vlt
