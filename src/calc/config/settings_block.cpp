// The settings block in the program's initialised data. It is a writable
// object with external linkage that nothing but ShippedBlock reads, so the
// compiler keeps it whole in the data section, once, and the executable file
// holds it byte for byte; the marker bytes exist nowhere else in the program
// (the search compares against the block's own copy in memory).
#include "calc/config/settings_block.h"

namespace vlt::settings {

struct BlockImage {
  uint8_t marker[kMarkerSize];
  uint8_t passwordHash[kPasswordHashBytes];
  uint8_t reserved[kWindowSound - kPasswordHash - kPasswordHashBytes];
  uint8_t windowSound, errorSound, editPassword, colourSetting, transfer;
  uint8_t editorPassword[11];
  uint8_t reserved2[3];
  uint8_t blockPosition[4];
};
static_assert(sizeof(BlockImage) == kSettingsBlockSize);

[[gnu::used]] BlockImage gSettingsBlock = {
    {10, 0xEC, 0xEA, 0xF9, 0xFC, 0xB0, 0xF7, 0xF8, 0xFD, 0xE1, 0xE3},
    {
#include "calc/config/default_password_hash.inc"
    },
    {},
    0,  // window sound off
    1,  // error sound on
    0,  // edit password off
    3,  // ColourSetting: Color
    1,  // DataBase transfer: confirm
    {},
    {},
    {},
};

const uint8_t* ShippedBlock() { return reinterpret_cast<const uint8_t*>(&gSettingsBlock); }

int32_t BlockPosition(const uint8_t* block) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t{block[kBlockPosition + i]} << (8 * i);
  return static_cast<int32_t>(v);
}

namespace {

void SetBlockPosition(uint8_t* block, int32_t position) {
  const uint32_t v = static_cast<uint32_t>(position);
  for (int i = 0; i < 4; ++i) block[kBlockPosition + i] = static_cast<uint8_t>(v >> (8 * i));
}

// An on/off byte: 1 is on, any other value off; it is rewritten only when its meaning changes.
void PutSwitch(uint8_t& byte, bool on) {
  if ((byte == 1) != on) byte = on ? 1 : 0;
}

}  // namespace

Settings DecodeSettings(const uint8_t* block) {
  Settings s;
  s.windowSound = block[kWindowSound] == 1;
  s.errorSound = block[kErrorSound] == 1;
  s.passwordOn = block[kEditPassword] == 1;
  s.colourSetting = block[kColourSetting];
  s.transferConfirm = block[kTransfer] == 1;
  s.editorPassword = LoadPasswordHash(block + kPasswordHash);
  s.blockPosition = BlockPosition(block);
  return s;
}

void EncodeSettings(const Settings& s, uint8_t* block) {
  PutSwitch(block[kWindowSound], s.windowSound);
  PutSwitch(block[kErrorSound], s.errorSound);
  PutSwitch(block[kEditPassword], s.passwordOn);
  block[kColourSetting] = static_cast<uint8_t>(s.colourSetting);
  PutSwitch(block[kTransfer], s.transferConfirm);
  StorePasswordHash(s.editorPassword, block + kPasswordHash);
  SetBlockPosition(block, s.blockPosition);
}

}  // namespace vlt::settings
