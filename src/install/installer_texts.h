// The installer's own display texts: the main screen's program name and
// subtitle, the default texts of an empty package, the banner logo, the
// version text and the About box's lines.
#pragma once
#include <string>

namespace vlt::ins {

struct InstallerTexts {
  std::string programName;       // top bar
  std::string topSubtitle;       // top bar
  std::string defaultBottomBar;  // bottom bar of a package without its own
  std::string defaultSubtitle;   // subtitle window of a package without its own (at most 29)
  std::string defaultName;       // banner of a master without a package
  std::string version;           // after the package name
  std::string logo[3];           // banner, 41 columns each
  std::string aboutLogo[3];      // About box: 50, 50 and 55 columns
  std::string maker;             // About box, row 18
};

const InstallerTexts& Texts();

}  // namespace vlt::ins
