// The scrambled table is a run of length-prefixed texts made by the build
// (tools/scramble_texts.cpp); the generator is keyed once for the batch.
#include "calc/config/display_texts.h"

#include "scramble/scrambled_table.h"

namespace vlt {

namespace {
#include "calc/config/display_text_data.inc"
}  // namespace

std::vector<std::string> DescrambleDisplayTexts() {
  return DescrambleTable(kDisplayTextKey, kScrambledDisplayTexts, sizeof kScrambledDisplayTexts);
}

void SetMainScreenTexts(Toolkit& tk, const std::vector<std::string>& texts) {
  auto text = [&texts](DisplayText id) { return texts[static_cast<size_t>(id)]; };
  tk.programName = text(DisplayText::ProgramName);
  tk.subtitle = text(DisplayText::Subtitle);
  tk.statusText = text(DisplayText::StatusText);
  tk.colourText2 = text(DisplayText::ColourSettingText);
  tk.colourText3 = text(DisplayText::ColourSettingColor);
  tk.monoText2 = text(DisplayText::MonoSettingNormal);
  tk.monoText3 = text(DisplayText::MonoSettingBright);
}

void TakeDisplayTexts(Toolkit& tk, ConfigState& config) {
  config.texts = DescrambleDisplayTexts();
  SetMainScreenTexts(tk, config.texts);
}

const std::string& DisplayTextOf(const ConfigState& config, DisplayText id) {
  static const std::string kNone;
  const size_t i = static_cast<size_t>(id);
  return i < config.texts.size() ? config.texts[i] : kNone;
}

}  // namespace vlt
