// The display texts that name the program (banner, title texts, main-screen
// texts, About lines), kept scrambled in the executable and descrambled once
// at start-up. Their plain wording is in display_texts.txt beside this file.
#pragma once
#include <string>
#include <vector>

#include "calc/config/display_text_ids.h"
#include "calc/context.h"

namespace vlt {

// The whole table, descrambled as one batch.
std::vector<std::string> DescrambleDisplayTexts();
// Descrambles the table into config.texts and gives the toolkit its main-screen texts.
void TakeDisplayTexts(Toolkit& tk, ConfigState& config);
// The main screen's program name, subtitle, status text and colour-setting names.
void SetMainScreenTexts(Toolkit& tk, const std::vector<std::string>& texts);
// One text of the table (empty before TakeDisplayTexts).
const std::string& DisplayTextOf(const ConfigState& config, DisplayText id);

}  // namespace vlt
