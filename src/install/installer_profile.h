// The installer's screen: its colour-scheme table, its main screen, its
// abort box and its display texts.
#pragma once
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace vlt::ins {

const ToolkitProfile& InstallerProfile();
// The main screen's program name, subtitle and default bottom-bar text from the display
// texts; a package's own bottom-bar text replaces the default.
void SetInstallerTexts(Toolkit& tk, const std::vector<std::string>& texts,
                       const std::string& bottomBar);
// The video mode of a colour setting outside MonoMode: 2 for "Text" (2 and 5), 3 for
// "Color" (3 and 4).
int VideoModeOfSetting(int colourSetting);

}  // namespace vlt::ins
