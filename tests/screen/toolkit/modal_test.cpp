// The modal loop: a widget is drawn before the first key, gets every key in
// order (an extended key whole), is drawn again after each key it handled and
// not after one it ignored, and no key is read once it is done.
#include <string>
#include <vector>

#include "toolkit/input.h"
#include "toolkit/widget.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

// Counts digits typed, ignores every other key but Enter, which ends it. Draw writes
// the count at (1, 1) and keeps a log of what it was given.
struct Counter : Widget {
  int digits = 0;
  std::vector<KeyCode> given;
  std::vector<int> drawnAt;  // the count at each Draw
  bool OnEvent(const KeyCode& k) override {
    given.push_back(k);
    if (k.ch == key::kEnter) done = true;
    else if (k.ch >= '0' && k.ch <= '9') ++digits;
    else return false;
    return true;
  }
  void Draw(Toolkit& tk) override {
    drawnAt.push_back(digits);
    PutText(tk, 1, 1, std::to_string(digits), 7);
  }
};

using ModalTest = ToolkitTest;

TEST_F(ModalTest, HandsEveryKeyToTheWidgetUntilItIsDone) {
  con.Type("1x2");
  con.Ext(key::kF3);
  con.Type("3\r45");
  Counter w;
  RunModal(tk, w);
  EXPECT_TRUE(w.done);
  EXPECT_EQ(w.digits, 3);
  const std::vector<KeyCode> given = {{'1', 0}, {'x', 0}, {'2', 0}, {0, key::kF3}, {'3', 0},
                                      {key::kEnter, 0}};
  EXPECT_EQ(w.given, given);
  // Drawn once before the first key, then after each handled key: not after x or F3.
  EXPECT_EQ(w.drawnAt, (std::vector<int>{0, 1, 2, 3, 3}));
  EXPECT_TRUE(ShowsAt(s(), 1, 1, "3"));
  EXPECT_EQ(con.keys.size(), 2u) << "the keys after the ending one stay unread";
}

TEST_F(ModalTest, AWidgetDoneAtOnceIsDrawnAndReadsNoKey) {
  Counter w;
  w.done = true;
  RunModal(tk, w);  // the fixture fails the test on a key read from an empty script
  EXPECT_EQ(w.drawnAt, (std::vector<int>{0}));
  EXPECT_TRUE(w.given.empty());
}

}  // namespace
}  // namespace vlt::test
