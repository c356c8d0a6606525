// Taking the settings over at start-up and handing them to the toolkit.
#include "calc/config/settings.h"

#include "calc/config/settings_block.h"

namespace vlt {

void LoadSettings(CalcContext& c) {
  c.settings = settings::DecodeSettings(settings::ShippedBlock());
  c.config.lastWritten = c.settings;
  ApplySettings(c);
}

void ApplySettings(CalcContext& c) {
  c.tk.windowSound = c.settings.windowSound;
  c.tk.errorSound = c.settings.errorSound;
  c.tk.colourSetting = c.settings.colourSetting;
}

}  // namespace vlt
