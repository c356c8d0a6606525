// The master's Configuration Menu: window sound, error sound, the colour
// setting (2 to 5, named as the display shows it), check-files and the
// deletion offer. A change takes effect at once; a new colour setting
// switches the video mode and redraws everything behind the menu.
#include <string>

#include "install/author_menu.h"
#include "install/installer_help.h"
#include "install/installer_profile.h"
#include "install/installer_windows.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// The name of a colour setting on this display.
const char* SettingName(const Toolkit& tk, int setting) {
  if (tk.monoMode) return setting == 2 || setting == 4 ? "Normal" : "Bright";
  return setting == 2 || setting == 5 ? "Text" : "Color";
}

void DrawConfigMenu(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  const Package& p = ic.pkg;
  HideCursor(tk);
  OpenWindow(tk, win::ConfigurationMenu);
  WriteLn(tk);
  WriteLn(tk, std::string("  [1] Window sound ............ ") + OnOff(p.windowSound));
  WriteLn(tk, std::string("  [2] Error sound ............. ") + OnOff(p.errorSound));
  WriteLn(tk, "  [3] Colour setting .......... " + std::to_string(p.colourSetting) + "  " +
                  SettingName(tk, p.colourSetting));
  WriteLn(tk, std::string("  [4] Check files ............. ") + OnOff(p.checkFiles));
  WriteLn(tk, std::string("  [5] Offer deletion .......... ") + OnOff(p.offerDeletion));
  WriteLn(tk, "  [0] Back to the Author Access menu");
  WriteLn(tk);
  Write(tk, " Select item: >");
  ShowCursor(tk);
}

// Applies the switches of the package to the toolkit at once.
void ApplySwitches(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  tk.windowSound = ic.pkg.windowSound;
  tk.errorSound = ic.pkg.errorSound;
  if (tk.colourSetting != ic.pkg.colourSetting) {
    tk.colourSetting = ic.pkg.colourSetting;
    if (!tk.monoMode) ic.pf.screen.videoMode = VideoModeOfSetting(tk.colourSetting);
    DrawAuthorMenu(ic);
  } else {
    CloseWindow(tk);
  }
}

}  // namespace

bool RunInstallerConfigMenu(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  Package& p = ic.pkg;
  bool changed = false;
  DrawConfigMenu(ic);
  for (;;) {
    const KeyCode k = ReadWholeKey(tk);
    if (k.ch == '0' || k.ch == key::kEnter || k.ch == key::kEsc) break;
    if (k.ch == 0 && k.scan == key::kF1) {
      ShowAuthorHelp(tk);
      continue;
    }
    switch (k.ch) {
      case '1': p.windowSound = !p.windowSound; break;
      case '2': p.errorSound = !p.errorSound; break;
      case '3': p.colourSetting = p.colourSetting >= 5 ? 2 : p.colourSetting + 1; break;
      case '4': p.checkFiles = !p.checkFiles; break;
      case '5': p.offerDeletion = !p.offerDeletion; break;
      default: continue;
    }
    changed = true;
    ApplySwitches(ic);
    DrawConfigMenu(ic);
  }
  CloseWindow(tk);
  return changed;
}

}  // namespace vlt::ins
