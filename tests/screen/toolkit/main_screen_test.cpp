// The calculator's main screen: shade, top bar and bottom bar in colour and
// monochrome, the colour-setting text, and the video mode it normalises.
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

using MainScreenTest = ToolkitTest;

const std::string kTopBar =
    " \xF9\xFE\xF9  VOLTARA 1.00   \xFE   IC Supply Current Calculator  \xF9\xFE\xF9";
const std::string kBottomBar = "  \xFE  F1 = Help   ESC = Exit/Abort  \xFE";

TEST_F(MainScreenTest, ColourMainScreenHasShadeAndBars) {
  OpenWindow(tk, 5, 5, 20, 5, 2, "", 0);
  DrawMainScreen(tk);
  EXPECT_EQ(nullptr, tk.top);
  EXPECT_TRUE(ShowsAt(s(), 1, 1, kTopBar + std::string(80 - kTopBar.size(), ' ')));
  EXPECT_TRUE(AttrRun(s(), 1, 1, 80, 0x30));
  for (int r = 2; r <= 24; ++r) {
    ASSERT_TRUE(ShowsAt(s(), 1, r, std::string(80, '\xB2')));
    ASSERT_TRUE(AttrRun(s(), 1, r, 80, 0x09));
  }
  EXPECT_TRUE(ShowsAt(s(), 1, 25, kBottomBar));
  EXPECT_TRUE(ShowsAt(s(), 37, 25, "     \xB3  Color "));
  EXPECT_TRUE(AttrRun(s(), 1, 25, 41, 0x30));
  EXPECT_EQ(0x3F, AttrAt(s(), 42, 25));
  EXPECT_TRUE(AttrRun(s(), 43, 25, 38, 0x30));
  EXPECT_EQ(0x30, TextAttr(tk));  // the bar colours stay current
}

TEST_F(MainScreenTest, MonochromeMainScreenIsBrightAndNamesTheNormalSetting) {
  tk.monoMode = true;
  tk.colourSetting = 2;
  s().videoMode = 7;
  DrawMainScreen(tk);
  EXPECT_TRUE(AttrRun(s(), 1, 1, 80, 0x0F));
  EXPECT_TRUE(AttrRun(s(), 1, 12, 80, 0x0F));
  EXPECT_TRUE(AttrRun(s(), 1, 25, 80, 0x0F));  // the divider is not white in monochrome
  EXPECT_TRUE(ShowsAt(s(), 42, 25, "\xB3  Normal "));
  EXPECT_EQ(7, s().videoMode);
}

TEST_F(MainScreenTest, FortyColumnModesBecomeEightyColumnModes) {
  const std::pair<int, int> cases[] = {{0, 2}, {1, 3}, {256, 3}, {2, 2}, {3, 3}, {7, 7}};
  for (auto [from, to] : cases) {
    s().videoMode = from;
    DrawMainScreen(tk);
    EXPECT_EQ(to, s().videoMode) << from;
  }
}

}  // namespace
}  // namespace vlt::test
