// The editing core of the two line editors (the one-line input reader and the
// field editor): the text of a field, its cursor index and what one key does
// to them. It draws nothing and reads no key: an editor hands it each key it
// reads and draws the line it gets back.
//
// Typed characters overwrite at the cursor index (the text grows only past
// its end); once the index passes the field's length it stays on the last
// cell, so further characters keep replacing the last one. The editors differ
// in a few keys, which EditKeys names.
#pragma once
#include <string>

#include "platform/console.h"

namespace vlt {

// The keys by which the editors differ.
struct EditKeys {
  bool escTyped = false;    // Esc is stored at the cursor like a character before it ends
  bool fieldKeys = false;   // Ctrl-Y empties the text, Ins opens a blank at the cursor, and
                            // Tab, Shift-Tab, PgUp, PgDn, Ctrl-Left and Ctrl-Right end
  bool upDownEnd = false;   // Up and Down end editing (ignored otherwise)
  bool homeEndEnd = false;  // Home and End end editing instead of moving the cursor
};
// ReadInputLine's keys.
constexpr EditKeys kInputLineKeys{true, false, false, false};
// EditField's keys: upDownEnds as its caller asks, Home and End ending in cell mode.
constexpr EditKeys FieldKeys(bool upDownEnds, bool cellMode) {
  return {false, true, upDownEnds, cellMode};
}

// What a key did to the line.
enum class KeyEffect {
  None,    // the text is as it was: the cursor moved, or the key does nothing here
  Typed,   // a character was stored at the cursor
  Edited,  // Backspace, Del, Ins or Ctrl-Y (even when there was nothing to remove)
  Ends,    // the key ends editing
};

// A field of `length` cells: the text never grows past it, and the cursor index
// (1-based) stays on its cells and at most one past the end of the text.
struct EditLine {
  std::string text;
  int length = 1;
  int index = 1;
};

// A line of `length` cells (at least 1) holding text cut to it, the cursor after the
// text but never past the last cell.
EditLine StartLine(std::string text, int length);
// Acts on one key.
KeyEffect PressKey(EditLine& line, KeyCode key, const EditKeys& keys);

}  // namespace vlt
