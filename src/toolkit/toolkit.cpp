// The toolkit's run state: set up for a program run and released with it.
// Every open window owns one heap node; the toolkit frees whatever is left.
#include "toolkit/toolkit.h"

namespace vlt {

// Free the window nodes still open.
Toolkit::~Toolkit() {
  while (top != nullptr) {
    WindowNode* prev = top->prev;
    delete top;
    top = prev;
  }
}

// Attach the platform and profile; the current window is the whole screen in attribute 7.
void InitToolkit(Toolkit& tk, Platform& pf, const ToolkitProfile& profile) {
  tk.pf = &pf;
  tk.profile = &profile;
  tk.cur = WindowState{};
}

}  // namespace vlt
