// The settings block: 146 bytes of the calculator's initialised data that the
// program finds in its own executable file and overwrites when the settings
// change. Offsets from its first byte; numbers little-endian.
//   0   11  marker: length byte 10 and ten bytes; it occurs once in the file
//   11  112 reserved: at 11 the salted hash of the editor password (54 bytes),
//           the rest zero
//   123 1   window sound, 1 = on         124 1  error sound, 1 = on
//   125 1   edit password, 1 = on        126 1  ColourSetting, 2 or 3
//   127 1   DataBase transfer, 1 = confirm
//   128 11  EditorPassword: kept empty, the password is only kept as its hash
//   139 3   reserved, zero
//   142 4   BlockPosition: file offset the last search ended at (0 = none yet)
// The settings' places are those of their rows in settings_table.h.
#pragma once
#include <cstdint>

#include "calc/context.h"

namespace vlt {
constexpr int kSettingsBlockSize = 146;
}  // namespace vlt

namespace vlt::settings {

constexpr int kMarkerSize = 11;  // at the block's start

// The block as the executable carries it: the values it ships with, or those a
// configuration change wrote into this file.
const uint8_t* ShippedBlock();

// The settings a block holds.
Settings DecodeSettings(const uint8_t* block);
// Lays the settings over a block that already holds the marker and the reserved
// bytes. A switch whose meaning is unchanged keeps its byte, so a block decoded
// and encoded again is the same block byte for byte.
void EncodeSettings(const Settings& s, uint8_t* block);
// Lays over the block only the settings that `ours` changed since `before`, and
// those that every write records; the others keep the block's bytes.
void EncodeChangedSettings(const Settings& before, const Settings& ours, uint8_t* block);

}  // namespace vlt::settings
