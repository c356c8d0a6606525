// The settings, one row each: where the value lies in the settings block, the
// value the block ships with, and how the configuration menu shows and changes
// it. The block's decode and encode, the write that patches only what this run
// changed, and the menu's items all follow this table; a new setting is a row
// here and the field of Settings it fills.
//
// A row's field and width say how its bytes read:
//   bool, 1 byte: a switch, on when the byte is 1 (any other value is off)
//   int, 1 to 4 bytes: a number, little-endian, 4 bytes signed
//   PasswordHash, kPasswordHashBytes: the salted hash of a password
// Items 1, 2 ... of the menu are the rows with a menu text, in the table's order.
#pragma once
#include <cstdint>
#include <type_traits>
#include <variant>

#include "calc/context.h"

namespace vlt::settings {

// What choosing the item in the menu does.
enum class MenuToggle : uint8_t {
  None,            // not in the menu
  Flip,            // the switch flips
  PasswordDialog,  // the password dialog: the switch flips or the password changes
  ColourSetting,   // ColourSetting 2 <-> 3, and the screen is drawn anew in its mode
};

struct MenuItem {
  MenuToggle toggle = MenuToggle::None;
  const char* text = "";     // after the label, up to the value
  const char* onText = "";   // a switch's value texts (the colour setting's are its names)
  const char* offText = "";
};

using SettingField = std::variant<bool Settings::*, int Settings::*, PasswordHash Settings::*>;

struct SettingRow {
  const char* name;
  int offset, width;  // in the block
  SettingField field;
  int shipped;        // the value shipped; the hash is that of the build's default password
  bool eachWrite;     // written by every write, not only after this run changed it
  MenuItem menu;
};

static_assert(std::is_same_v<int32_t, int>, "BlockPosition is an int field");

inline constexpr SettingRow kSettingRows[] = {
    {"editor password", 11, kPasswordHashBytes, &Settings::editorPassword, 0, false, {}},
    {"window sound", 123, 1, &Settings::windowSound, 0, false,
     {MenuToggle::Flip, ": Toggle Window Sound  ...... ", "on", "off"}},
    {"error sound", 124, 1, &Settings::errorSound, 1, false,
     {MenuToggle::Flip, ": Toggle Error  Sound  ...... ", "on", "off"}},
    {"edit password", 125, 1, &Settings::passwordOn, 0, false,
     {MenuToggle::PasswordDialog, ": Toggle Edit Password ...... ", "on", "off"}},
    {"colour setting", 126, 1, &Settings::colourSetting, 3, false,
     {MenuToggle::ColourSetting, ": Toggle Color Mode    ...... "}},
    {"DataBase transfer", 127, 1, &Settings::transferConfirm, 1, false,
     {MenuToggle::Flip, ": Toggle DataBase Xfer ...... ", "Confirm", "Auto"}},
    // Where the last search for the block ended: every write records its own.
    {"block position", 142, 4, &Settings::blockPosition, 0, true, {}},
};

}  // namespace vlt::settings
