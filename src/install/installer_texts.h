// The installer's display texts (its name and subtitle on the main screen,
// the defaults of a package without its own texts, the logo, the version
// text, the About box's lines), kept scrambled in the executable and
// descrambled once at start-up. Their plain wording is in display_texts.txt
// beside this file, in the order of InstallerText.
#pragma once
#include <string>
#include <vector>

namespace vlt::ins {

enum class InstallerText : int {
  ProgramName,       // top bar
  TopSubtitle,       // top bar
  DefaultBottomBar,  // bottom bar of a package without its own
  DefaultSubtitle,   // subtitle window of a package without its own (at most 29)
  DefaultName,       // banner and About box of a master without a package
  Version,           // after the package name
  Logo1,
  Logo2,
  Logo3,  // banner, 41 columns each
  AboutLogo1,
  AboutLogo2,
  AboutLogo3,  // About box: 50, 50 and 55 columns
  Maker,       // About box, row 18
  Count
};

// The whole table, descrambled as one batch.
std::vector<std::string> DescrambleInstallerTexts();
// One text of a descrambled table ("" when the table is short).
const std::string& TextOf(const std::vector<std::string>& texts, InstallerText id);

}  // namespace vlt::ins
