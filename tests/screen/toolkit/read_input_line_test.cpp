// The one-line reader key by key, what the prompts make of its ending keys
// (with and without the standard reading), and the password reader.
#include "toolkit/input.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

struct ReadInputLineTest : ToolkitTest {
  // A window with inner area from (11,6); the field starts at window column 3, row 2.
  ReadInputLineTest() { OpenWindow(tk, 10, 5, 40, 6, 15, "", 0); }
  // Column 3, row 2 of the window is screen cell (13,7), where the tests look for the field.
  InputLine Read(int maxLength) { return ReadInputLine(tk, 3, 2, maxLength); }
};

TEST_F(ReadInputLineTest, TypedLineEndsOnEnter) {
  con.Type("ab1\r");
  const InputLine line = Read(10);
  EXPECT_EQ("ab1", line.text);
  // Enter is reported as 0 and not as its own code, so a nonzero lastKey means that the line was
  // ended by a special key.
  EXPECT_EQ(0, line.lastKey);
  EXPECT_TRUE(ShowsAt(s(), 13, 7, "ab1       "));
  EXPECT_TRUE(AttrRun(s(), 13, 7, 10, TextAttr(tk)));
}

TEST_F(ReadInputLineTest, TypingPastTheEndKeepsReplacingTheLastCharacter) {
  con.snapshotOnRead = true;
  // With room for three, D replaces C and E then replaces D, giving "ABE".
  con.Type("ABCDE\r");
  EXPECT_EQ("ABE", Read(3).text);
  EXPECT_TRUE(ShowsAt(s(), 13, 7, "ABE"));
  const Screen& beforeEnter = con.snapshots.back();
  EXPECT_EQ(15, beforeEnter.cursorCol);  // the cursor stays on the last cell
  // Index 3 is the screen after three keys, before D is read, so the field is full and nothing has
  // been replaced yet.
  EXPECT_TRUE(ShowsAt(con.snapshots[3], 13, 7, "ABC"));
}

// A field of 12 characters shown in 5 cells: the cells show the part of the text around
// the cursor, never a cell beyond them, and the text is kept whole.
TEST_F(ReadInputLineTest, LongerFieldScrollsToKeepTheCursorInItsCells) {
  con.snapshotOnRead = true;
  const KeyCode kHome{0, key::kHome}, kEnd{0, key::kEnd}, kLeft{0, key::kLeft};
  for (char ch : std::string("ABCDEFGH")) con.Key(static_cast<uint8_t>(ch));
  con.keys.push_back(kHome);
  con.keys.push_back(kLeft);
  con.keys.push_back(kEnd);
  con.Key(key::kEnter);
  PutText(tk, 8, 2, "|", TextAttr(tk));  // the cell after the field
  const InputLine line = ReadInputLine(tk, 3, 2, 12, 5);
  EXPECT_EQ("ABCDEFGH", line.text);
  const auto& at = con.snapshots;  // at[i]: before key i was read
  struct Shown {
    size_t read;
    const char* cells;
    int cursorCol;
  };
  const Shown shown[] = {
      {4, "ABCD ", 17},   // four typed: the cursor on the fifth cell
      {5, "BCDE ", 17},   // the fifth scrolls the text by one
      {8, "EFGH ", 17},   // all eight typed
      {9, "ABCDE", 13},   // Home: back to the start
      {10, "ABCDE", 13},  // Left at the start stays
      {11, "EFGH ", 17},  // End: after the text again
  };
  for (const Shown& sh : shown) {
    EXPECT_TRUE(ShowsAt(at[sh.read], 13, 7, std::string(sh.cells) + "|")) << "read " << sh.read;
    EXPECT_EQ(sh.cursorCol, at[sh.read].cursorCol) << "read " << sh.read;
  }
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
  // Typing overwrites at the index, and the index can go no further than the end of the text. In
  // the first case Left moves it from 3 to 2, so Backspace removes B and leaves "AC". In the Right
  // case two of the three presses have no effect, and Z lands directly after A.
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
    const InputLine line = Read(4);
    EXPECT_EQ(c.text, line.text) << c.name;
    EXPECT_EQ(0, line.lastKey) << c.name;
    // Blanks up to the width of four show that deleted characters, and those of the previous case,
    // are wiped from the screen.
    EXPECT_TRUE(ShowsAt(s(), 13, 7, c.text + std::string(4 - c.text.size(), ' '))) << c.name;
  }
}

TEST_F(ReadInputLineTest, SpecialEndingsAndWhatPromptsMakeOfThem) {
  struct Case {
    const char* name;
    std::string typed;
    bool homeFirst;  // Home before the ending key
    uint8_t scan;    // 0: end with Esc
    std::string text;
    uint8_t lastKey;
    uint8_t standardKey;  // after the standard reading
    PromptEnd standard, command;
  };
  // A function key replaces the whole line with the character of its scan code: F1 is 59, ";", and
  // F10 is 68, "D". Esc is stored as character 27 at the index, so it follows "ab" but overwrites
  // the a after Home. The standard reading goes by the first character, so "ab" plus Esc gives 'a'
  // and asks again, while the command reading leaves on that same Esc.
  const Case cases[] = {
      {"F1 on an empty line", "", false, key::kF1, ";", 59, 59, PromptEnd::Help, PromptEnd::Help},
      {"F1 on a typed line", "abc", false, key::kF1, ";", 59, 59, PromptEnd::Help,
       PromptEnd::Help},
      {"F10", "x", false, key::kF10, "D", 68, 68, PromptEnd::Again, PromptEnd::Again},
      {"Esc on an empty line", "", false, 0, "\x1B", 27, 27, PromptEnd::Leave, PromptEnd::Leave},
      {"Esc after typing", "ab", false, 0, "ab\x1B", 27, 'a', PromptEnd::Again, PromptEnd::Leave},
      {"Esc over the first character", "ab", true, 0, "\x1B" "b", 27, 27, PromptEnd::Leave,
       PromptEnd::Leave},
  };
  // Queues the keys of one case. Reading consumes them, so they are queued again for each of the
  // three readers.
  auto type = [&](const Case& c) {
    con.Type(c.typed);
    if (c.homeFirst) con.Ext(key::kHome);
    if (c.scan != 0) con.Ext(c.scan);
    else con.Key(key::kEsc);
  };
  for (const Case& c : cases) {
    type(c);
    const InputLine line = Read(10);
    EXPECT_EQ(c.text, line.text) << c.name;
    EXPECT_EQ(c.lastKey, line.lastKey) << c.name;

    type(c);
    const PromptReply standard = ReadPrompt(tk, 3, 2, 10, kStandardPrompt);
    EXPECT_EQ(c.standard, standard.end) << c.name;
    EXPECT_EQ(c.standardKey, standard.lastKey) << c.name;
    // The standard reading hands back no text unless the prompt was answered, whereas the command
    // reading below keeps the raw line, ending character included.
    EXPECT_EQ("", standard.text) << c.name;

    type(c);
    const PromptReply command = ReadPrompt(tk, 3, 2, 10, kCommandPrompt);
    EXPECT_EQ(c.command, command.end) << c.name;
    EXPECT_EQ(c.lastKey, command.lastKey) << c.name;
    EXPECT_EQ(c.text, command.text) << c.name;
  }
  // After Enter both readings agree: the text is the answer and lastKey stays 0, even in the
  // standard reading, which otherwise reports the first character.
  for (const PromptKeys& keys : {kStandardPrompt, kCommandPrompt}) {
    con.Type("42\r");
    const PromptReply reply = ReadPrompt(tk, 3, 2, 10, keys);
    EXPECT_EQ(PromptEnd::Answer, reply.end);
    EXPECT_EQ("42", reply.text);
    EXPECT_EQ(0, reply.lastKey);
  }
}

TEST_F(ReadInputLineTest, PasswordKeepsTenCharactersAndRingsOnRefusedKeys) {
  // The password is read at the cursor, and window position (5,3) is screen cell (15,8).
  GotoXY(tk, 5, 3);
  // The leading Backspace meets an empty password and is ignored without a bell. The next ten
  // digits are kept and the eleventh is refused.
  con.Type("\b12345678901");
  con.Ext(key::kLeft);
  // Two Backspaces take away the 0 and the 9, then Z is added, which leaves nine characters. The
  // screen check covers eleven cells, nine asterisks and two blanks, so the deleted ones must have
  // been wiped.
  con.Type("\b\bZ\r");
  EXPECT_EQ("12345678Z", ReadPassword(tk));
  EXPECT_TRUE(ShowsAt(s(), 15, 8, "*********  "));
  EXPECT_EQ(2, con.bells);  // the eleventh character and the extended key
  // A second reading ended at once must be empty, so nothing carries over from the password before
  // it.
  con.Type("\r");
  EXPECT_EQ("", ReadPassword(tk));
}

}  // namespace
}  // namespace vlt::test
