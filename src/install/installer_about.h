// The installer's About box: the package's name and subtitle inside a light
// cyan frame under the logo, and the machine inventory.
#pragma once
#include "install/installer_context.h"

namespace vlt::ins {

// Draws the box, waits for one key (read whole) and closes it.
void ShowAbout(InstallerContext& ic);

}  // namespace vlt::ins
