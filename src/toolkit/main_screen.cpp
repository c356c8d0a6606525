// The main screen behind every window: the program's profile draws the
// shade and both bars over the whole screen; afterwards no window is open.
#include "toolkit/windows.h"

namespace vlt {

// Normalise the video mode, draw the program's main screen and empty the window stack.
void DrawMainScreen(Toolkit& tk) {
  Screen& s = tk.pf->screen;
  // 40-column modes become their 80-column forms; the mode switch clears the screen.
  int mode = s.videoMode;
  if (mode == 0) mode = 2;
  if (mode == 1 || mode == 256) mode = 3;
  if (mode != s.videoMode) {
    s.videoMode = mode;
    FillScreen(s, Cell{' ', 7});
  }
  FullScreenWindow(tk);
  tk.profile->drawMainScreen(tk);
  // Callers close their windows first; whatever is left is dropped, not restored.
  tk.top.reset();
}

const std::string& ColourSettingName(const Toolkit& tk, int colourSetting) {
  static const std::string kNone;
  if (colourSetting == 2) return tk.monoMode ? tk.monoText2 : tk.colourText2;
  if (colourSetting == 3) return tk.monoMode ? tk.monoText3 : tk.colourText3;
  return kNone;
}

// A command bar: blanks and key names in light green on magenta, meanings in white.
void DrawCommandBar(Toolkit& tk, int row, const BarItem* items, int count) {
  const uint8_t saved = TextAttr(tk);
  SetColours(tk, 10, 5);
  const uint8_t keyAttr = TextAttr(tk);
  SetTextColour(tk, 15);
  const uint8_t meaningAttr = TextAttr(tk);
  PutRun(tk, 1, row, ' ', keyAttr, WindowWidth(tk));
  for (int i = 0; i < count; ++i) {
    const std::string name = items[i].keyName;
    PutText(tk, items[i].column, row, name, keyAttr);
    PutText(tk, items[i].column + static_cast<int>(name.size()), row, items[i].meaning,
            meaningAttr);
  }
  SetTextAttr(tk, saved);
}

}  // namespace vlt
