// Frames: eight code page 437 characters drawn round a rectangle, the
// title written over the top edge in its own attribute.
#include <algorithm>

#include "toolkit/screen_layer.h"
#include "toolkit/windows.h"

namespace vlt {

const uint8_t kDoubleFrame[8] = {201, 205, 187, 186, 186, 200, 205, 188};
const uint8_t kSingleFrame[8] = {218, 196, 191, 179, 179, 192, 196, 217};

// Draw the frame and its centred title; nothing outside the rectangle is touched.
void DrawFrame(Toolkit& tk, int x1, int y1, int x2, int y2, const uint8_t* chars,
               const std::string& title, uint8_t titleAttr, uint8_t frameAttr) {
  Screen& s = tk.pf->screen;
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  if (w < 1 || h < 1) return;
  for (int c = x1; c <= x2; ++c) {
    uint8_t top = c == x1 ? chars[0] : c == x2 ? chars[2] : chars[1];
    uint8_t bottom = c == x1 ? chars[5] : c == x2 ? chars[7] : chars[6];
    PutCell(s, c, y1, Cell{top, frameAttr});
    if (h > 1) PutCell(s, c, y2, Cell{bottom, frameAttr});
  }
  for (int r = y1 + 1; r < y2; ++r) {
    PutCell(s, x1, r, Cell{chars[3], frameAttr});
    if (w > 1) PutCell(s, x2, r, Cell{chars[4], frameAttr});
  }
  const int room = std::max(0, w - 2);
  const std::string shown = title.substr(0, std::min<size_t>(title.size(), room));
  const int start = x1 + (w - static_cast<int>(shown.size())) / 2;
  for (size_t i = 0; i < shown.size(); ++i)
    PutCell(s, start + static_cast<int>(i), y1,
            Cell{static_cast<uint8_t>(shown[i]), titleAttr});
}

}  // namespace vlt
