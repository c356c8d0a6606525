// The plain text screen the installer leaves behind: restoring the screen
// closes every window, puts back the video mode and colours found at start
// and hands the terminal back; the messages written afterwards stand on the
// plain screen (from row 14 where they say so) and stay there when the
// installer has ended.
#pragma once
#include <string>
#include <vector>

#include "install/installer_context.h"

namespace vlt::ins {

// Closes every window, pause, full screen in light grey on black, cursor on, the
// start-up video mode, and the terminal handed over.
void RestoreScreen(InstallerContext& ic);
// Takes the terminal back after RestoreScreen for more windows.
void TakeScreenBack(InstallerContext& ic);
// Writes lines on the plain screen: on a cleared screen from row 14 when atRow14,
// otherwise after what is there.
void PlainWrite(InstallerContext& ic, const std::vector<std::string>& lines, bool atRow14);
// Restores the screen and writes the lines from row 14.
void EndWithMessage(InstallerContext& ic, const std::vector<std::string>& lines);

}  // namespace vlt::ins
