// The PROMPT ERROR box of a numeric entry its parser refused, and no box for
// one it accepted.
#include "toolkit/input.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

using EntryRefusalTest = ToolkitTest;

TEST_F(EntryRefusalTest, RefusalShowsThePromptErrorBox) {
  Pattern();
  const Screen before = s();
  con.snapshotOnPause = true;
  EXPECT_FALSE(EntryAccepted(tk, ParseInteger("4x")));
  ASSERT_EQ(2u, con.pauseSnapshots.size());  // the bell's tone and the box's own pause
  const Screen& box = con.pauseSnapshots[1];
  EXPECT_TRUE(ShowsAt(box, 34, 12, " PROMPT ERROR "));
  EXPECT_TRUE(ShowsAt(box, 23, 13, " ERROR reading alphabetic character"));
  EXPECT_TRUE(ShowsAt(box, 23, 14, "       read procedure aborted"));
  EXPECT_TRUE(CursorHidden(box));
  EXPECT_EQ((std::vector<int>{25, 1300}), con.pauses);
  EXPECT_EQ(1, con.bells);
  EXPECT_TRUE(SameCells(before, s()));
  EXPECT_EQ(0, WindowDepth(tk));

  con.pauseSnapshots.clear();
  EXPECT_TRUE(EntryAccepted(tk, ParseReal("4.5")));
  EXPECT_TRUE(con.pauseSnapshots.empty());
  EXPECT_EQ(1, con.bells);
}

}  // namespace
}  // namespace vlt::test
