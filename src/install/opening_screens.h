// The opening screens: the main screen, the banner with the package's name,
// the subtitle window and the start window with its function keys.
#pragma once
#include "install/installer_context.h"

namespace vlt::ins {

// The main screen and the banner window.
void DrawMainAndBanner(InstallerContext& ic);
// The subtitle window under the banner.
void OpenSubtitleWindow(InstallerContext& ic);

enum class StartChoice { Start, Abort, AuthorMode };
// Opens the start window and reads keys until one starts, an abort is confirmed or (in
// the master) the Author Access hot-key is pressed; the start window stays open.
StartChoice RunStartWindow(InstallerContext& ic);

}  // namespace vlt::ins
