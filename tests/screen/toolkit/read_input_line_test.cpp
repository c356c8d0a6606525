// The one-line reader key by key, the standard reading of a prompt answer,
// and the password reader.
#include "toolkit/input.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

struct ReadInputLineTest : ToolkitTest {
  // A window with inner area from (11,6); the field starts at window column 3, row 2.
  ReadInputLineTest() { OpenWindow(tk, 10, 5, 40, 6, 15, "", 0); }
  std::string Read(int maxLength) { return ReadInputLine(tk, 3, 2, maxLength); }
};

TEST_F(ReadInputLineTest, TypedLineEndsOnEnter) {
  con.Type("ab1\r");
  EXPECT_EQ("ab1", Read(10));
  EXPECT_EQ(0, tk.lastKey);
  EXPECT_FALSE(tk.endedBySpecialKey);
  EXPECT_TRUE(ShowsAt(s(), 13, 7, "ab1       "));
  EXPECT_TRUE(AttrRun(s(), 13, 7, 10, TextAttr(tk)));
}

TEST_F(ReadInputLineTest, TypingPastTheEndKeepsReplacingTheLastCharacter) {
  con.snapshotOnRead = true;
  con.Type("ABCDE\r");
  EXPECT_EQ("ABE", Read(3));
  EXPECT_TRUE(ShowsAt(s(), 13, 7, "ABE"));
  const Screen& beforeEnter = con.snapshots.back();
  EXPECT_EQ(15, beforeEnter.cursorCol);  // the cursor stays on the last cell
  EXPECT_TRUE(ShowsAt(con.snapshots[3], 13, 7, "ABC"));
}

TEST_F(ReadInputLineTest, CursorKeysBackspaceAndDelEditTheLine) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    std::string text;
  };
  const KeyCode kHome{0, key::kHome}, kEnd{0, key::kEnd}, kLeft{0, key::kLeft},
      kRight{0, key::kRight}, kDel{0, key::kDel}, kBs{8, 0}, kUp{0, key::kUp}, kTab{9, 0};
  auto k = [](char c) { return KeyCode{static_cast<uint8_t>(c), 0}; };
  const Case cases[] = {
      {"backspace before the index", {k('A'), k('B'), k('C'), kLeft, kBs}, "AC"},
      {"backspace at the start does nothing", {k('A'), kHome, kBs, kBs}, "A"},
      {"home then del", {k('A'), k('B'), kHome, kDel}, "B"},
      {"del past the end does nothing", {k('A'), kDel}, "A"},
      {"home overwrites", {k('A'), k('B'), kHome, k('X')}, "XB"},
      {"right stops after the text", {k('A'), kHome, kRight, kRight, kRight, k('Z')}, "AZ"},
      {"end goes after the text", {k('A'), k('B'), kHome, kEnd, k('C')}, "ABC"},
      {"end on a full field is the last cell", {k('A'), k('B'), k('C'), k('D'), kHome, kEnd,
                                                k('E')}, "ABCE"},
      {"other keys and controls are ignored", {k('A'), kUp, kTab, k('\x01'), k('B')}, "AB"},
      {"high codes are typed", {k('\x81'), k('\xFF')}, "\x81\xFF"},
  };
  for (const Case& c : cases) {
    con.keys.assign(c.keys.begin(), c.keys.end());
    con.Key(key::kEnter);
    EXPECT_EQ(c.text, Read(4)) << c.name;
    EXPECT_FALSE(tk.endedBySpecialKey) << c.name;
    EXPECT_TRUE(ShowsAt(s(), 13, 7, c.text + std::string(4 - c.text.size(), ' '))) << c.name;
  }
}

TEST_F(ReadInputLineTest, SpecialEndingsAndTheStandardAnswer) {
  struct Case {
    const char* name;
    std::string typed;
    uint8_t scan;  // 0: end with Esc
    std::string text;
    uint8_t lastKey, answer;
  };
  const Case cases[] = {
      {"F1 on an empty line", "", key::kF1, ";", 59, 59},
      {"F1 on a typed line", "abc", key::kF1, ";", 59, 59},
      {"F10", "x", key::kF10, "D", 68, 68},
      {"Esc on an empty line", "", 0, "\x1B", 27, 27},
      {"Esc after typing", "ab", 0, "ab\x1B", 27, 'a'},
  };
  for (const Case& c : cases) {
    con.Type(c.typed);
    if (c.scan != 0) con.Ext(c.scan);
    else con.Key(key::kEsc);
    std::string text = Read(10);
    EXPECT_EQ(c.text, text) << c.name;
    EXPECT_EQ(c.lastKey, tk.lastKey) << c.name;
    EXPECT_TRUE(tk.endedBySpecialKey) << c.name;
    EXPECT_EQ(c.answer, StandardPromptAnswer(tk, text)) << c.name;
    EXPECT_EQ("", text) << c.name;
  }
  con.Type("42\r");
  std::string text = Read(10);
  EXPECT_EQ(0, StandardPromptAnswer(tk, text));
  EXPECT_EQ("42", text);
}

TEST_F(ReadInputLineTest, PasswordKeepsTenCharactersAndRingsOnRefusedKeys) {
  GotoXY(tk, 5, 3);
  con.Type("\b12345678901");
  con.Ext(key::kLeft);
  con.Type("\b\bZ\r");
  EXPECT_EQ("12345678Z", ReadPassword(tk));
  EXPECT_TRUE(ShowsAt(s(), 15, 8, "*********  "));
  EXPECT_EQ(2, con.bells);  // the eleventh character and the extended key
  con.Type("\r");
  EXPECT_EQ("", ReadPassword(tk));
}

}  // namespace
}  // namespace vlt::test
