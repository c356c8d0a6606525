// The settings block: 146 bytes of the calculator's initialised data that the
// program finds in its own executable file and overwrites when the settings
// change. Offsets from its first byte; numbers little-endian. At 0 the marker
// (length byte 10 and ten bytes; it occurs once in the file); every setting,
// the BlockPosition among them, at the place its row in settings_table.h gives.
// The other bytes are zero, among them the 11 at 128 of a clear-text password
// field that stays empty: the password is kept only as its hash.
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
