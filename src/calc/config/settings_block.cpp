// The settings block in the program's initialised data. It is a writable
// object with external linkage that nothing but ShippedBlock reads, so the
// compiler keeps it whole in the data section, once, and the executable file
// holds it byte for byte; the marker bytes exist nowhere else in the program
// (the block is filled in at compile time, and the search compares against the
// block's own copy in memory). Reading and writing a setting follow its row.
#include "calc/config/settings_block.h"

#include "calc/config/settings_table.h"

namespace vlt::settings {

struct BlockImage {
  uint8_t bytes[kSettingsBlockSize];
};

namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// A number of `width` bytes, little-endian; four bytes are signed.
constexpr void PutNumber(uint8_t* at, int width, int value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < width; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

int GetNumber(const uint8_t* at, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) v |= uint32_t{at[i]} << (8 * i);
  return static_cast<int32_t>(v);
}

// The marker, then every row's shipped value.
consteval BlockImage ShippedImage() {
  BlockImage b{};
  const uint8_t marker[kMarkerSize] = {10, 0xEC, 0xEA, 0xF9, 0xFC, 0xB0, 0xF7, 0xF8, 0xFD, 0xE1, 0xE3};
  const uint8_t passwordHash[kPasswordHashBytes] = {
#include "calc/config/default_password_hash.inc"
  };
  for (int i = 0; i < kMarkerSize; ++i) b.bytes[i] = marker[i];
  for (const SettingRow& row : kSettingRows) {
    if (std::holds_alternative<PasswordHash Settings::*>(row.field)) {
      for (int i = 0; i < row.width; ++i) b.bytes[row.offset + i] = passwordHash[i];
    } else {
      PutNumber(b.bytes + row.offset, row.width, row.shipped);
    }
  }
  return b;
}

void DecodeRow(const SettingRow& row, const uint8_t* block, Settings& s) {
  const uint8_t* at = block + row.offset;
  std::visit(Overloaded{[&](bool Settings::*m) { s.*m = at[0] == 1; },
                        [&](int Settings::*m) { s.*m = GetNumber(at, row.width); },
                        [&](PasswordHash Settings::*m) { s.*m = LoadPasswordHash(at); }},
             row.field);
}

// A switch is rewritten only when its meaning changes.
void EncodeRow(const SettingRow& row, const Settings& s, uint8_t* block) {
  uint8_t* at = block + row.offset;
  std::visit(Overloaded{[&](bool Settings::*m) {
                          if ((at[0] == 1) != s.*m) at[0] = s.*m ? 1 : 0;
                        },
                        [&](int Settings::*m) { PutNumber(at, row.width, s.*m); },
                        [&](PasswordHash Settings::*m) { StorePasswordHash(s.*m, at); }},
             row.field);
}

bool SameValue(const SettingRow& row, const Settings& a, const Settings& b) {
  return std::visit([&](auto m) { return a.*m == b.*m; }, row.field);
}

}  // namespace

[[gnu::used]] constinit BlockImage gSettingsBlock = ShippedImage();

const uint8_t* ShippedBlock() { return gSettingsBlock.bytes; }

Settings DecodeSettings(const uint8_t* block) {
  Settings s;
  for (const SettingRow& row : kSettingRows) DecodeRow(row, block, s);
  return s;
}

void EncodeSettings(const Settings& s, uint8_t* block) {
  for (const SettingRow& row : kSettingRows) EncodeRow(row, s, block);
}

void EncodeChangedSettings(const Settings& before, const Settings& ours, uint8_t* block) {
  for (const SettingRow& row : kSettingRows)
    if (row.eachWrite || !SameValue(row, before, ours)) EncodeRow(row, ours, block);
}

}  // namespace vlt::settings
