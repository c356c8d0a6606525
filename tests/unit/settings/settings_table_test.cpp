// The settings table: every row reads back what it wrote and touches only its
// own bytes, the rows lie apart inside the block, and the block ships with the
// bytes the executable's format has always held.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "calc/config/settings_block.h"
#include "calc/config/settings_table.h"

namespace vlt::settings {
namespace {

using Block = std::vector<uint8_t>;

// A password hash with every byte set to something of its own.
PasswordHash SampleHash() {
  PasswordHash h;
  h.format = 1;
  h.opsLimit = 3;
  h.memLimitKiB = 0x01020304;
  for (size_t i = 0; i < kPasswordSaltBytes; ++i) h.salt[i] = static_cast<uint8_t>(0x40 + i);
  for (size_t i = 0; i < kPasswordDigestBytes; ++i) h.digest[i] = static_cast<uint8_t>(0x80 + i);
  return h;
}

// Settings with the row's field set to each value worth trying for its type and width.
std::vector<Settings> ValuesOf(const SettingRow& row) {
  std::vector<Settings> out;
  auto add = [&](auto set) {
    Settings s;
    set(s);
    out.push_back(s);
  };
  std::visit(
      [&](auto m) {
        using T = std::remove_reference_t<decltype(Settings{}.*m)>;
        if constexpr (std::is_same_v<T, bool>) {
          for (bool v : {false, true}) add([&](Settings& s) { s.*m = v; });
        } else if constexpr (std::is_same_v<T, int>) {
          std::vector<int> values = {0, 1, 2, 3};
          if (row.width < 4) values.push_back((1 << (8 * row.width)) - 1);
          else values.insert(values.end(), {-1, 0x12345678, INT_MIN, INT_MAX});
          for (int v : values) add([&](Settings& s) { s.*m = v; });
        } else {
          add([&](Settings& s) { s.*m = SampleHash(); });
        }
      },
      row.field);
  return out;
}

TEST(SettingsTable, EveryRowReadsBackWhatItWroteInItsOwnBytesOnly) {
  auto same = [](const SettingRow& row, const Settings& a, const Settings& b) {
    return std::visit([&](auto m) { return a.*m == b.*m; }, row.field);
  };
  for (const SettingRow& row : kSettingRows) {
    for (const Settings& s : ValuesOf(row)) {
      const Block before(kSettingsBlockSize, 0xA5);  // neither 0 nor 1 in a switch's byte
      Block all = before;
      EncodeSettings(s, all.data());
      EXPECT_TRUE(same(row, DecodeSettings(all.data()), s)) << row.name;

      // A write that changed only this setting changes only its bytes.
      Block one = before;
      const Settings held = DecodeSettings(one.data());
      Settings changed = held;
      std::visit([&](auto m) { changed.*m = s.*m; }, row.field);
      EncodeChangedSettings(held, changed, one.data());
      EXPECT_TRUE(same(row, DecodeSettings(one.data()), s)) << row.name;
      for (int i = 0; i < kSettingsBlockSize; ++i) {
        if (i < row.offset || i >= row.offset + row.width) {
          EXPECT_EQ(one[i], before[i]) << row.name << " offset " << i;
        }
      }
    }
  }
}

TEST(SettingsTable, RowsLieApartInsideTheBlockAfterTheMarker) {
  std::vector<const SettingRow*> rows;
  for (const SettingRow& row : kSettingRows) rows.push_back(&row);
  std::sort(rows.begin(), rows.end(), [](auto a, auto b) { return a->offset < b->offset; });
  int end = kMarkerSize;
  for (const SettingRow* row : rows) {
    EXPECT_GE(row->offset, end) << row->name << " overlaps what comes before it";
    EXPECT_GT(row->width, 0) << row->name;
    end = row->offset + row->width;
    const bool widthFits = std::visit(
        [&](auto m) {
          using T = std::remove_reference_t<decltype(Settings{}.*m)>;
          if constexpr (std::is_same_v<T, bool>) return row->width == 1;
          else if constexpr (std::is_same_v<T, int>) return row->width <= 4;
          else return row->width == static_cast<int>(kPasswordHashBytes);
        },
        row->field);
    EXPECT_TRUE(widthFits) << row->name;
  }
  EXPECT_LE(end, kSettingsBlockSize);
}

TEST(SettingsTable, TheBlockShipsWithTheBytesOfTheExecutablesFormat) {
  const uint8_t* b = ShippedBlock();
  Block expected(kSettingsBlockSize, 0);
  const uint8_t marker[] = {10, 0xEC, 0xEA, 0xF9, 0xFC, 0xB0, 0xF7, 0xF8, 0xFD, 0xE1, 0xE3};
  std::copy(std::begin(marker), std::end(marker), expected.begin());
  std::copy(b + 11, b + 11 + kPasswordHashBytes, expected.begin() + 11);  // checked below
  expected[123] = 0;  // window sound off
  expected[124] = 1;  // error sound on
  expected[125] = 0;  // edit password off
  expected[126] = 3;  // ColourSetting: Color
  expected[127] = 1;  // DataBase transfer: confirm
  EXPECT_EQ(Block(b, b + kSettingsBlockSize), expected);
  EXPECT_TRUE(PasswordMatches(LoadPasswordHash(b + 11), "Tulip"));
}

}  // namespace
}  // namespace vlt::settings
