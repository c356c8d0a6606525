// The one modal loop of the widgets.
#include "toolkit/widget.h"

#include "toolkit/input.h"

namespace vlt {

// Draw the widget, then key by key until it is done.
void RunModal(Toolkit& tk, Widget& w) {
  w.Draw(tk);
  while (!w.done)
    if (w.OnEvent(ReadWholeKey(tk))) w.Draw(tk);
}

}  // namespace vlt
