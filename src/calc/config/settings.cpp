// Taking the settings over at start-up and handing them to the toolkit.
#include "calc/config/settings.h"

#include "calc/config/settings_block.h"

namespace vlt {

void LoadSettings(Toolkit& tk, Settings& settings, ConfigState& config) {
  settings = settings::DecodeSettings(settings::ShippedBlock());
  config.lastWritten = settings;
  ApplySettings(tk, settings);
}

void ApplySettings(Toolkit& tk, const Settings& settings) {
  tk.windowSound = settings.windowSound;
  tk.errorSound = settings.errorSound;
  tk.colourSetting = settings.colourSetting;
}

}  // namespace vlt
