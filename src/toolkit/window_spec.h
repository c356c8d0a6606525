// One row of a window table: the outer top-left corner on the 80x25 screen,
// the outer size, the colour scheme, the title and the opening sound. Each
// subsystem describes its windows and boxes as named rows of such a table
// and opens them by name, so changing a screen is changing one row.
#pragma once
#include <algorithm>
#include <string>

#include "toolkit/windows.h"

namespace vlt {

struct WindowSpec {
  int x, y, width, height, scheme;
  const char* title;  // "" for a frame without title
  int effect;
};

// Opens the window of a row of a table.
inline void OpenWindow(Toolkit& tk, const WindowSpec& w) {
  OpenWindow(tk, w.x, w.y, w.width, w.height, w.scheme, w.title, w.effect);
}

// Opens the window of a row whose title is made at run time (a file name, say).
inline void OpenWindow(Toolkit& tk, const WindowSpec& w, const std::string& title) {
  OpenWindow(tk, w.x, w.y, w.width, w.height, w.scheme, title, w.effect);
}

// The row grown by the same number of columns on each side (kept on the screen)
// so that its inner area is at least `innerWidth` wide: a box whose text holds
// a count grows with the number instead of letting the text run over its frame.
inline WindowSpec WidenedToFit(WindowSpec w, int innerWidth) {
  const int extra = innerWidth + 2 - w.width;
  if (extra <= 0) return w;
  w.width = std::min(w.width + extra, kScreenCols);
  w.x = std::clamp(w.x - extra / 2, 1, kScreenCols - w.width + 1);
  return w;
}

}  // namespace vlt
