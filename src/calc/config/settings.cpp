// Taking the settings over at start-up and applying them.
#include "calc/config/settings.h"

#include <cstring>

#include "calc/config/settings_block.h"

namespace vlt {

void LoadSettings(CalcContext& c) {
  std::memcpy(c.config.block, settings::ShippedBlock(), kSettingsBlockSize);
  c.sw = Switches{};
  c.sw.editorPassword = LoadPasswordHash(c.config.block + settings::kPasswordHash);
  ApplySettings(c);
}

void ApplySettings(CalcContext& c) {
  const uint8_t* b = c.config.block;
  c.tk.windowSound = b[settings::kWindowSound] == 1;
  c.tk.errorSound = b[settings::kErrorSound] == 1;
  c.tk.colourSetting = b[settings::kColourSetting];
  c.sw.passwordOn = b[settings::kEditPassword] == 1;
  c.sw.transferConfirm = b[settings::kTransfer] == 1;
}

}  // namespace vlt
