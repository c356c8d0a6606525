// The field editor key by key: editing, the exit keys in and out of cell
// mode, the colours the field is left in, and the message-row option.
#include "toolkit/field_editor.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

// The field's own colour while it is open, and what it keeps after exits that leave it
// highlighted.
constexpr uint8_t kField = 0x70;

// Field positions are relative to the window, screen checks are absolute: with the inner area
// starting at (2,3), a field at (10,4) lands on screen cell (11,6).
struct EditFieldTest : ToolkitTest {
  // A data-entry window (scheme 3: text 0x6F) with its inner area from (2,3).
  EditFieldTest() {
    OpenWindow(tk, 1, 2, 80, 20, 3, "", 0);
    options.windowAttr = TextAttr(tk);
  }
  // The keys must be queued first, ending with one that ends the edit. EditField may change
  // options, so a flag set for one call need not survive into the next.
  std::string Edit(const std::string& initial, bool upDownEnds = false) {
    last = EditField(tk, 10, 4, 6, initial, upDownEnds, options);
    return last.text;
  }
  FieldOptions options;
  FieldEdit last;  // how the last Edit ended
  uint8_t FieldAttr() { return AttrAt(s(), 11, 6); }
};

TEST_F(EditFieldTest, EditingKeysChangeTheText) {
  struct Case {
    const char* name;
    std::string initial;
    std::vector<KeyCode> keys;
    std::string text;
    bool changed;
  };
  // An extended key is a zero code followed by its scan code; an ordinary key has its code first
  // and a zero scan code.
  const KeyCode kHome{0, key::kHome}, kEnd{0, key::kEnd}, kLeft{0, key::kLeft},
      kRight{0, key::kRight}, kDel{0, key::kDel}, kIns{0, key::kIns}, kBs{8, 0}, kCtrlY{25, 0};
  auto k = [](char c) { return KeyCode{static_cast<uint8_t>(c), 0}; };
  // Typing overwrites instead of inserting: in the home and end row, X replaces A at index 0, then
  // End moves to index 3 and Y is appended, giving XBCY. Ins puts a blank at the index and drops
  // what no longer fits, here the F.
  const Case cases[] = {
      {"cursor starts after the text", "AB", {k('C')}, "ABC", true},
      {"a full field starts on its last cell", "ABCDEF", {k('X')}, "ABCDEX", true},
      {"typing past the width replaces the last cell", "", {k('1'), k('2'), k('3'), k('4'),
                                                           k('5'), k('6'), k('7')}, "123457", true},
      {"home and end move outside cell mode", "ABC", {kHome, k('X'), kEnd, k('Y')}, "XBCY", true},
      {"ins shifts and cuts to the width", "ABCDEF", {kHome, kIns}, " ABCDE", true},
      {"del removes at the index", "ABC", {kHome, kRight, kDel}, "AC", true},
      {"backspace removes before the index", "ABC", {kLeft, kBs}, "AC", true},
      {"ctrl-y empties the field", "ABC", {kCtrlY, k('Q')}, "Q", true},
      {"moving changes nothing", "ABC", {kLeft, kLeft, kRight}, "ABC", false},
  };
  for (const Case& c : cases) {
    // Assigning replaces the whole queue, so a case cannot inherit keys from the one before.
    con.keys.assign(c.keys.begin(), c.keys.end());
    con.Key(key::kEnter);
    EXPECT_EQ(c.text, Edit(c.initial)) << c.name;
    EXPECT_EQ(c.changed, last.changed) << c.name;
    // The padding shows that shortened text leaves no old characters behind. Expected texts must
    // fit in 6 cells, or the unsigned subtraction wraps.
    EXPECT_TRUE(ShowsAt(s(), 11, 6, c.text + std::string(6 - c.text.size(), ' '))) << c.name;
  }
}

TEST_F(EditFieldTest, ExitKeysAndTheColoursTheFieldIsLeftIn) {
  const uint8_t saved = options.windowAttr;    // 0x6F
  // Only the foreground changes: 0x6F keeps its background 0x60 and takes 14, giving 0x6E.
  const uint8_t yellow = (saved & 0xF0) | 14;  // changed text
  struct Case {
    const char* name;
    bool cellMode, upDownEnds, typeFirst;
    KeyCode end;
    uint8_t exitKey, attr;
    bool special;
  };
  // Enter and Down leave the window colour, or yellow if the text changed. Tab, Shift-Tab and
  // Ctrl-arrows do so only in cell mode; Home, End, PgUp, PgDn and Esc restore the plain window
  // colour there, even after a change. Outside cell mode these keys keep the field colour, and F1
  // and F10 keep it in either mode. Of these keys Enter alone is not special.
  const Case cases[] = {
      {"enter unchanged", false, false, false, {13, 0}, 13, saved, false},
      {"enter changed", false, false, true, {13, 0}, 13, yellow, false},
      {"down when it ends", false, true, true, {0, key::kDown}, key::kDown, yellow, true},
      {"tab outside cell mode", false, false, true, {9, 0}, 9, kField, true},
      {"tab in cell mode", true, false, true, {9, 0}, 9, yellow, true},
      {"shift-tab outside cell mode", false, false, false, {0, 15}, 15, kField, true},
      {"shift-tab in cell mode", true, false, false, {0, 15}, 15, saved, true},
      {"ctrl-left in cell mode", true, false, true, {0, 115}, 115, yellow, true},
      {"ctrl-right outside cell mode", false, false, true, {0, 116}, 116, kField, true},
      {"home in cell mode", true, false, true, {0, key::kHome}, key::kHome, saved, true},
      {"end in cell mode", true, false, false, {0, key::kEnd}, key::kEnd, saved, true},
      {"pgup outside cell mode", false, false, true, {0, key::kPgUp}, key::kPgUp, kField, true},
      {"pgdn in cell mode", true, false, true, {0, key::kPgDn}, key::kPgDn, saved, true},
      {"esc outside cell mode", false, false, true, {27, 0}, 27, kField, true},
      {"esc in cell mode", true, false, true, {27, 0}, 27, saved, true},
      {"F1", false, false, false, {0, key::kF1}, key::kF1, kField, true},
      {"F10 in cell mode", true, false, false, {0, key::kF10}, key::kF10, kField, true},
  };
  for (const Case& c : cases) {
    // Set again for each case, since an Esc case clears the flag.
    options.cellMode = c.cellMode;
    // The cursor starts after AB, so Z makes the text ABZ and marks it changed.
    if (c.typeFirst) con.Type("Z");
    con.keys.push_back(c.end);
    Edit("AB", c.upDownEnds);
    EXPECT_EQ(c.exitKey, last.exitKey) << c.name;
    EXPECT_EQ(c.special, last.special) << c.name;
    EXPECT_TRUE(AttrRun(s(), 11, 6, 6, c.attr)) << c.name;
    EXPECT_EQ(saved, TextAttr(tk)) << c.name;
  }
  options.cellMode = true;
  con.Key(key::kEsc);
  Edit("AB");
  EXPECT_FALSE(options.cellMode);  // Esc leaves cell mode
}

TEST_F(EditFieldTest, UpAndDownAreIgnoredUnlessTheyEndEditing) {
  con.Ext(key::kUp);
  con.Ext(key::kDown);
  con.Type("C\r");
  EXPECT_EQ("ABC", Edit("AB"));
  EXPECT_EQ(13, last.exitKey);
  // No Enter is queued here, so Up itself has to end the edit.
  con.Ext(key::kUp);
  Edit("AB", true);
  EXPECT_EQ(key::kUp, last.exitKey);
  EXPECT_TRUE(AttrRun(s(), 11, 6, 6, options.windowAttr));
}

TEST_F(EditFieldTest, FirstTypedKeyClearsTheMessageRow) {
  WriteAt(tk, 1, 9, std::string(78, 'm'));
  SetTextAttr(tk, 0x4E);  // the field keeps whatever attribute it found
  options.clearMessageRow = true;
  con.snapshotOnRead = true;
  con.Ext(key::kRight);
  con.Type("X\r");
  Edit("");
  EXPECT_TRUE(ShowsAt(con.snapshots[1], 2, 11, std::string(78, 'm')));  // moving keeps it
  // Of the 78 cells written from column 2, the first 69 are blanked and the last 9 stay.
  EXPECT_TRUE(ShowsAt(s(), 2, 11, std::string(69, ' ') + "mmmmmmmmm"));
  EXPECT_TRUE(AttrRun(s(), 2, 11, 69, options.windowAttr));
  EXPECT_FALSE(options.clearMessageRow);
  EXPECT_EQ(12, s().cursorCol);  // after the X, not on the message row
  EXPECT_EQ(6, s().cursorRow);
  EXPECT_EQ(0x4E, TextAttr(tk));
}

// A field kept open by a screen that hands it the keys itself: a key changes only the
// field's state, and the screen shows it when the field is drawn.
TEST_F(EditFieldTest, AFieldGivenKeysByItsOwnerShowsThemWhenDrawn) {
  options.cellMode = true;
  FieldEditor field(10, 4, 6, "AB", true, options);
  field.Draw(tk);
  EXPECT_TRUE(ShowsAt(s(), 11, 6, "AB    "));
  EXPECT_TRUE(AttrRun(s(), 11, 6, 6, kField));
  EXPECT_TRUE(field.OnEvent({'C', 0}));
  EXPECT_TRUE(ShowsAt(s(), 11, 6, "AB    ")) << "nothing drawn before Draw";
  EXPECT_EQ(field.Result().text, "ABC");
  field.Draw(tk);
  EXPECT_TRUE(ShowsAt(s(), 11, 6, "ABC   "));
  EXPECT_FALSE(field.done);
  // Home would only move the cursor outside cell mode.
  field.OnEvent({0, key::kHome});  // ends in cell mode
  EXPECT_TRUE(field.done);
  EXPECT_EQ(field.Result().exitKey, key::kHome);
  EXPECT_TRUE(field.Result().changed);
  field.Draw(tk);
  // The window colour, not yellow, although the text changed: Home in cell mode drops the changed
  // mark.
  EXPECT_TRUE(AttrRun(s(), 11, 6, 6, options.windowAttr));
  EXPECT_TRUE(con.keys.empty()) << "the field read no key";
}

}  // namespace
}  // namespace vlt::test
