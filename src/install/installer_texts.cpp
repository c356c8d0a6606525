// The scrambled table is a run of length-prefixed texts the build makes from
// display_texts.txt (tools/scramble_texts.cpp); the generator is keyed once
// for the batch.
#include "install/installer_texts.h"

#include "scramble/scrambled_table.h"

namespace vlt::ins {

namespace {
#include "install/display_text_data.inc"
}  // namespace

std::vector<std::string> DescrambleInstallerTexts() {
  return DescrambleTable(kDisplayTextKey, kScrambledDisplayTexts, sizeof kScrambledDisplayTexts);
}

const std::string& TextOf(const std::vector<std::string>& texts, InstallerText id) {
  static const std::string kNone;
  const size_t i = static_cast<size_t>(id);
  return i < texts.size() ? texts[i] : kNone;
}

}  // namespace vlt::ins
