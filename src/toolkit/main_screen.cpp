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

// The shade and both bars in the bar colours.
void DrawShadeAndBars(Toolkit& tk, const MainScreenBars& bars) {
  if (tk.monoMode) SetTextAttr(tk, static_cast<uint8_t>(TextAttr(tk) | 8));
  else SetColours(tk, 0, 3);
  const uint8_t bar = TextAttr(tk);
  for (int row = 2; row <= 24; ++row) PutRun(tk, 1, row, 178, bars.shadeAttr, kScreenCols);
  GotoXY(tk, 1, 1);
  Write(tk, bars.top);
  ClrEol(tk);
  GotoXY(tk, 1, 25);
  ClrEol(tk);
  Write(tk, bars.bottom);
  GotoXY(tk, bars.separatorColumn, 25);
  if (!tk.monoMode) SetTextColour(tk, 15);
  Write(tk, "\xB3");
  SetTextAttr(tk, bar);
  Write(tk, bars.afterSeparator);
  ClrEol(tk);
}

// A command bar over the whole row.
void DrawCommandBar(Toolkit& tk, int row, const BarItem* items, int count) {
  DrawCommandBar(tk, row, 1, WindowWidth(tk), items, count);
}

// A command bar over columns first..last: blanks and key names in light green on
// magenta, meanings in white.
void DrawCommandBar(Toolkit& tk, int row, int firstColumn, int lastColumn, const BarItem* items,
                    int count) {
  const uint8_t saved = TextAttr(tk);
  SetColours(tk, 10, 5);
  const uint8_t keyAttr = TextAttr(tk);
  SetTextColour(tk, 15);
  const uint8_t meaningAttr = TextAttr(tk);
  PutRun(tk, firstColumn, row, ' ', keyAttr, lastColumn - firstColumn + 1);
  for (int i = 0; i < count; ++i) {
    const std::string name = items[i].keyName;
    PutText(tk, items[i].column, row, name, keyAttr);
    PutText(tk, items[i].column + static_cast<int>(name.size()), row, items[i].meaning,
            meaningAttr);
  }
  SetTextAttr(tk, saved);
}

}  // namespace vlt
