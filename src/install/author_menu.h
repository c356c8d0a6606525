// The master's Author Access menu: help, burning in the file list or the ZIP
// archive from INSTAL.DAT, the Configuration Menu, the hot-key, the clone.
#pragma once
#include <string>

#include "install/installer_context.h"

namespace vlt::ins {

// Runs the menu until Esc; the caller redraws the opening screens.
void RunAuthorMenu(InstallerContext& ic);
// Draws the main screen, the banner and the menu with its bottom line (also after a
// change of the colour setting).
void DrawAuthorMenu(InstallerContext& ic);
// The master's Configuration Menu; true when a setting changed.
bool RunInstallerConfigMenu(InstallerContext& ic);
// The name of a key as the menu shows it ("F9", "Alt-F3", "Ctrl-A", "X").
std::string KeyName(uint8_t ch, uint8_t scan);
// Which list is burned in, for the menu's bottom line.
std::string BurnedInText(const Package& p);

}  // namespace vlt::ins
