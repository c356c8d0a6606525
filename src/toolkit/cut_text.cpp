/*
 * Trims text to a width and works out a row's free cells, drawing nothing.
 */
#include "toolkit/cut_text.h"

#include "toolkit/windows.h"

namespace vlt {

std::string CutFromLeft(const std::string& text, int width) {
  // Below 3, width - 3 would be negative and wrap in the size_t cast.
  if (static_cast<int>(text.size()) <= width || width < 3) return text;
  return "..." + text.substr(text.size() - static_cast<size_t>(width - 3));
}

int RoomInRow(const Toolkit& tk, int taken) { return WindowWidth(tk) - taken - 1; }

}  // namespace vlt
