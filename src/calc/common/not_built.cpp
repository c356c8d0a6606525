// The not-built-yet notice: one text line in a box of scheme 22, centred on
// the screen, closed by HitAnyKey.
#include "calc/common/not_built.h"

#include <algorithm>

#include "calc/common/common_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

void ShowNotBuiltYet(CalcContext& c, const std::string& what) {
  const std::string text = " Not built yet: " + what + " ";
  const int indent = 2;
  WindowSpec box = win::kNotBuiltYet;
  box.width = std::max<int>(text.size(), indent + 14) + 2;
  box.x = (80 - box.width) / 2 + 1;
  HideCursor(c.tk);
  OpenWindow(c.tk, box);
  WriteLn(c.tk);
  WriteLn(c.tk, text);
  HitAnyKey(c.tk, indent);
}

}  // namespace vlt
