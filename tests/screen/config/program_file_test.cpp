// The built calculator as a file: the settings block's marker occurs exactly
// once, and neither the display texts nor the shipped editor password can be
// found in it as plain text; the texts come back whole when descrambled.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "calc/config/display_texts.h"
#include "calc/config/settings_block.h"

namespace vlt {
namespace {

std::string ProgramBytes() {
  std::ifstream in(VLT_PROGRAM, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Count(const std::string& hay, const std::string& needle) {
  size_t n = 0;
  for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
  return n;
}

TEST(ProgramFile, HoldsTheSettingsMarkerExactlyOnce) {
  const std::string bytes = ProgramBytes();
  ASSERT_GT(bytes.size(), 100000u) << VLT_PROGRAM;
  const std::string marker(reinterpret_cast<const char*>(settings::ShippedBlock()), 11);
  EXPECT_EQ(Count(bytes, marker), 1u);
  // The whole block as it ships, byte for byte.
  const std::string block(reinterpret_cast<const char*>(settings::ShippedBlock() + 11),
                          kSettingsBlockSize - 11);
  EXPECT_EQ(bytes.substr(bytes.find(marker) + 11, block.size()), block);
}

TEST(ProgramFile, HoldsNoDisplayTextAndNoPasswordInPlainText) {
  const std::string bytes = ProgramBytes();
  const std::vector<std::string> texts = DescrambleDisplayTexts();
  ASSERT_EQ(texts.size(), static_cast<size_t>(kDisplayTextCount));
  for (size_t i = 0; i < texts.size(); ++i) {
    // The colour-setting names are everyday words the other screens use too.
    if (texts[i].size() < 7) continue;
    EXPECT_EQ(Count(bytes, texts[i]), 0u) << texts[i];
  }
  EXPECT_EQ(Count(bytes, "Tulip"), 0u);
  EXPECT_EQ(Count(bytes, "VOLTARA"), 0u);
}

TEST(DisplayTexts, DescrambleToTheirWording) {
  const std::vector<std::string> t = DescrambleDisplayTexts();
  auto text = [&t](DisplayText id) { return t[static_cast<size_t>(id)]; };
  EXPECT_EQ(text(DisplayText::Banner), "VOLTARA version 1.00");
  EXPECT_EQ(text(DisplayText::ProgramName), "VOLTARA");
  EXPECT_EQ(text(DisplayText::ColourSettingText), "Text");
  EXPECT_EQ(text(DisplayText::ColourSettingColor), "Color");
  EXPECT_EQ(text(DisplayText::MonoSettingNormal), "Normal");
  EXPECT_EQ(text(DisplayText::MonoSettingBright), "Bright");
  EXPECT_LE(text(DisplayText::TitleText1).size(), 55u);
  EXPECT_LE(text(DisplayText::TitleText2).size(), 55u);
  for (DisplayText logo : {DisplayText::AboutLogo1, DisplayText::AboutLogo2, DisplayText::AboutLogo3})
    EXPECT_EQ(text(logo).size(), 39u);
}

}  // namespace
}  // namespace vlt
