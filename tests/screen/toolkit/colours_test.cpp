// Colour schemes in the Color and Text settings and in monochrome, and the
// colour calls with their monochrome mapping.
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

using ColoursTest = ToolkitTest;

// One display state for a case: the mono flag, the video mode and the colour setting. The scheme
// test applies all three fields, while the colour-call test leaves the video mode as it is.
struct Display {
  bool mono;
  int videoMode, colourSetting;
};
// Among the mono states, kMono and kMonoBright differ only in the setting, 2 or 3, which turns
// plain text from 0x07 into 0x0F. kForcedMono keeps colour mode 3 with the mono flag set, so its
// all-0x0F row shows that the flag outranks the video mode.
constexpr Display kColor{false, 3, 3}, kText{false, 2, 2}, kMono{true, 7, 2},
    kMonoBright{true, 7, 3}, kForcedMono{true, 3, 3};

TEST_F(ColoursTest, SchemesGiveTitleFrameAndTextAttributes) {
  struct Case {
    const char* name;
    Display d;
    int scheme;
    uint8_t title, frame, text;
  };
  const Case cases[] = {
      {"error box in Color", kColor, 23, 0x4F, 0x4F, 0x4E},
      {"help in Color", kColor, 24, 0x31, 0x3F, 0x31},
      {"help in Text", kText, 24, 0x31, 0x3F, 0x0F},
      {"error box in Text", kText, 23, 0x4F, 0x4F, 0x0E},
      {"scheme 0", kColor, 0, 0x00, 0x0C, 0x0E},
      {"scheme 20", kColor, 20, 0x60, 0x6E, 0x6A},
      {"scheme 21", kColor, 21, 0x2B, 0x2F, 0x21},
      {"shared row 13", kColor, 13, 0x1F, 0x1F, 0x1F},
      {"mono Normal", kMono, 23, 0x0F, 0x0F, 0x07},
      {"mono Normal scheme 0", kMono, 0, 0x0F, 0x0F, 0x0F},
      {"mono Bright", kMonoBright, 2, 0x0F, 0x0F, 0x0F},
      {"forced mono on colour", kForcedMono, 24, 0x0F, 0x0F, 0x0F},
  };
  for (const Case& c : cases) {
    tk.monoMode = c.d.mono;
    s().videoMode = c.d.videoMode;
    tk.colourSetting = c.d.colourSetting;
    // The three-character title is centred on the 20-column top edge, so it starts at column 10 +
    // (20 - 3) / 2 = 18. Column 10 is the frame's corner, and (11,6) is the first inner cell.
    OpenWindow(tk, 10, 5, 20, 5, c.scheme, " T ", 0);
    EXPECT_EQ(c.title, AttrAt(s(), 18, 5)) << c.name;
    EXPECT_EQ(c.frame, AttrAt(s(), 10, 5)) << c.name;
    EXPECT_EQ(c.text, TextAttr(tk)) << c.name;
    EXPECT_EQ(c.text, AttrAt(s(), 11, 6)) << c.name;
    // Closed in each round so that windows do not pile up over the cases.
    CloseWindow(tk);
  }
}

TEST_F(ColoursTest, ColourCallsMapForMonochromeAndTheTextSetting) {
  struct Case {
    const char* name;
    Display d;
    bool background;  // SetBackground instead of SetTextColour
    int colour;
    // Attribute bytes: blink in bit 7, background in bits 4-6, foreground in the low nibble. For
    // example, colour 0x2C on 0x10 keeps the low nibble C and background 1 and gains blink, giving
    // 0x9C.
    uint8_t before, after;
  };
  const Case cases[] = {
      {"mono black is grey", kMono, false, 0, 0x00, 0x07},
      {"mono red is white", kMono, false, 4, 0x00, 0x0F},
      {"mono blinking red is blinking white", kMono, false, 140, 0x00, 0x8F},
      {"mono 128 blinks grey", kMono, false, 128, 0x00, 0x87},
      {"mono white stays", kMono, false, 15, 0x70, 0x7F},
      {"mono blue background is black", kMono, true, 1, 0x7F, 0x0F},
      {"mono grey background stays", kMono, true, 7, 0x0F, 0x7F},
      {"Text setting dark grey is grey", kText, false, 8, 0x10, 0x17},
      {"Color setting dark grey stays", kColor, false, 8, 0x10, 0x18},
      {"high bits blink and keep the low nibble", kColor, false, 0x2C, 0x10, 0x9C},
      {"plain colour clears blink", kColor, false, 14, 0x9C, 0x1E},
      {"background keeps foreground and blink", kColor, true, 12, 0x8E, 0xCE},
  };
  for (const Case& c : cases) {
    tk.monoMode = c.d.mono;
    tk.colourSetting = c.d.colourSetting;
    SetTextAttr(tk, c.before);
    if (c.background) SetBackground(tk, c.colour);
    else SetTextColour(tk, c.colour);
    EXPECT_EQ(c.after, TextAttr(tk)) << c.name;
  }
  tk.monoMode = false;
  SetTextAttr(tk, 0);
  // 142 is 128 + 14, blink plus yellow, and background 4 adds 0x40: 0x80 + 0x40 + 0x0E = 0xCE. The
  // monochrome call below starts from that byte, so it also proves that the old red background is
  // dropped.
  SetColours(tk, 142, 4);
  EXPECT_EQ(0xCE, TextAttr(tk));  // blinking yellow on red
  tk.monoMode = true;
  SetColours(tk, 142, 4);
  EXPECT_EQ(0x8F, TextAttr(tk));  // blinking white on black
}

}  // namespace
}  // namespace vlt::test
