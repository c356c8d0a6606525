// Until the settings block is read from the executable, the program starts
// with the values it ships with: window sound off, error sound on, password
// off, ColourSetting 3, transfer confirm. The editor password stays data in
// the switches only.
#include "calc/config/settings.h"

namespace vlt {

void LoadSettings(CalcContext& c) {
  c.sw = Switches{};
  c.sw.windowSound = false;
  c.sw.errorSound = true;
  c.sw.passwordOn = false;
  c.sw.brightColour = true;
  c.sw.transferConfirm = true;
  c.tk.windowSound = c.sw.windowSound;
  c.tk.errorSound = c.sw.errorSound;
  c.tk.colourSetting = 3;
}

}  // namespace vlt
