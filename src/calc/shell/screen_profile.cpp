// The calculator's colour schemes as a table of (background, title, frame,
// text) rows, scheme 24's text depending on the colour setting, and its
// main screen: a dark shade over rows 2..24 between a top bar with the
// program's name and a bottom bar with the status and colour-setting texts.
#include "calc/shell/screen_profile.h"

#include "toolkit/box_windows.h"
#include "toolkit/windows.h"

namespace vlt {

constexpr SchemeColours kSchemes[25] = {
    {0, 0, 12, 14},   // 0
    {1, 10, 10, 10},  // 1
    {1, 14, 14, 11},  // 2 menus
    {6, 14, 15, 15},  // 3 data-entry and viewer frames
    {1, 15, 15, 15},  // 4
    {1, 10, 15, 15},  // 5 I/O information
    {6, 10, 14, 15},  // 6
    {6, 10, 15, 15},  // 7
    {0, 15, 15, 15},  // 8
    {1, 10, 15, 14},  // 9
    {1, 10, 15, 15},  // 10
    {6, 15, 14, 15},  // 11
    {1, 10, 15, 14},  // 12
    {1, 15, 15, 15},  // 13
    {3, 15, 15, 14},  // 14
    {1, 15, 15, 15},  // 15 prompts and progress boxes
    {5, 15, 15, 11},  // 16
    {4, 15, 15, 14},  // 17
    {5, 15, 15, 11},  // 18
    {1, 15, 15, 14},  // 19
    {6, 0, 14, 10},   // 20
    {2, 11, 15, 1},   // 21
    {1, 14, 15, 14},  // 22 abort and notice boxes
    {4, 15, 15, 14},  // 23 error boxes
    {3, 1, 15, 1},    // 24 help screen (text 15 under the "Text" setting)
};

// A scheme's colours on a colour display.
static SchemeColours ColourScheme(int scheme, int colourSetting) {
  if (scheme < 0 || scheme > 24) scheme = 0;
  SchemeColours c = kSchemes[scheme];
  if (scheme == 24 && colourSetting == 2) c.text = 15;
  return c;
}

// A scheme's colours on a monochrome display: white on black, text grey or bright.
static SchemeColours MonoScheme(int scheme, int colourSetting) {
  const uint8_t text = scheme == 0 || colourSetting != 2 ? 15 : 7;
  return SchemeColours{0, 15, 15, text};
}

// The "Text" setting shows dark grey as light grey.
static bool GreyForDarkGrey(int colourSetting) { return colourSetting == 2; }

// Shade, top bar and bottom bar over the whole screen.
static void DrawCalculatorMainScreen(Toolkit& tk) {
  const bool named = tk.colourSetting == 2 || tk.colourSetting == 3;
  DrawShadeAndBars(
      tk, MainScreenBars{static_cast<uint8_t>(tk.monoMode ? 15 : 9),
                         " \xF9\xFE\xF9  " + tk.programName + " 1.00   \xFE   " + tk.subtitle +
                             "  \xF9\xFE\xF9",
                         "  \xFE  " + tk.statusText + "  \xFE", 42,
                         " " + (named ? " " + ColourSettingName(tk, tk.colourSetting) : "")});
}

const ToolkitProfile& CalculatorProfile() {
  static const ToolkitProfile profile{ColourScheme,             MonoScheme, GreyForDarkGrey,
                                      DrawCalculatorMainScreen, true,       &win::kAbortProgram};
  return profile;
}

}  // namespace vlt
