// Key reading in the BIOS form: the two codes of an extended key, whole
// keys, upper-casing, and flushing the type-ahead.
#include "toolkit/input.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

using KeysTest = ToolkitTest;

TEST_F(KeysTest, ExtendedKeysGiveZeroThenTheirScanCode) {
  con.Key('a');
  con.Ext(key::kF3);
  con.Ext(key::kDel);
  con.Key(key::kEnter);
  EXPECT_EQ('a', ReadKeyCode(tk));
  EXPECT_EQ(0, ReadKeyCode(tk));
  EXPECT_EQ(key::kF3, ReadKeyCode(tk));
  EXPECT_EQ(0, ReadKeyCode(tk));
  EXPECT_EQ((KeyCode{0, key::kDel}), ReadWholeKey(tk));  // the waiting scan code
  EXPECT_EQ((KeyCode{key::kEnter, 0}), ReadWholeKey(tk));
}

TEST_F(KeysTest, FlushDropsAWaitingScanCode) {
  con.Ext(key::kUp);
  con.Key('x');
  EXPECT_EQ(0, ReadKeyCode(tk));
  FlushTypeAhead(tk);
  EXPECT_EQ(1, con.flushes);
  EXPECT_EQ('x', ReadKeyCode(tk));
}

TEST_F(KeysTest, UpCaseKeyChangesOnlyLetters) {
  const std::pair<uint8_t, uint8_t> cases[] = {
      {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'{', '{'}, {'`', '`'}, {'1', '1'}, {0x84, 0x84}, {0, 0}};
  for (auto [in, out] : cases) EXPECT_EQ(out, UpCaseKey(in)) << int(in);
}

}  // namespace
}  // namespace vlt::test
