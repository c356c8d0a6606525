// The toolkit's run state: set up for a program run and released with it,
// together with the nodes of the windows still open.
#include "toolkit/toolkit.h"

namespace vlt {

// Attach the platform and profile; the current window is the whole screen in attribute 7.
void InitToolkit(Toolkit& tk, Platform& pf, const ToolkitProfile& profile) {
  tk.pf = &pf;
  tk.profile = &profile;
  tk.cur = WindowState{};
}

}  // namespace vlt
