// The installer's About box in the shared box's layout: the rectangle 57
// columns wide after three blanks, the logo in yellow at column 6 of rows
// 3..5, the package's name (white when a package is burned in, light grey
// otherwise) with the version text on row 6, its subtitle on row 7, the
// inventory lines after 18 blanks and the maker line on row 18.
#include "install/installer_about.h"

#include <string>
#include <vector>

#include "install/installer_texts.h"
#include "install/installer_windows.h"
#include "toolkit/about_box.h"

namespace vlt::ins {

namespace {
constexpr AboutLayout kInstallerAbout{win::About, 3, 57, 18};
constexpr int kYellow = 14, kWhite = 15, kLightGrey = 7, kLightCyan = 11;
}  // namespace

void ShowAbout(InstallerContext& ic) {
  const Package& p = ic.pkg;
  auto text = [&ic](InstallerText id) { return TextOf(ic.texts, id); };
  const bool present = PackagePresent(p);
  const std::string name = present ? p.name : text(InstallerText::DefaultName);
  const std::string subtitle =
      p.subtitle.empty() ? text(InstallerText::DefaultSubtitle) : p.subtitle;
  const int nameCol = (26 - static_cast<int>(name.size())) / 2 + 4;
  const std::vector<AboutText> texts = {
      {6, 3, kYellow, text(InstallerText::AboutLogo1)},
      {6, 4, kYellow, text(InstallerText::AboutLogo2)},
      {6, 5, kYellow, text(InstallerText::AboutLogo3)},
      {nameCol, 6, present ? kWhite : kLightGrey, "  " + name},
      {nameCol + 2 + static_cast<int>(name.size()), 6, kWhite, " " + text(InstallerText::Version)},
      {(55 - static_cast<int>(subtitle.size())) / 2 + 6, 7, kWhite, subtitle},
      {1, 18, kLightCyan, text(InstallerText::Maker)},
  };
  ShowAboutBox(ic.tk, kInstallerAbout, texts, ic.pf.machine);
}

}  // namespace vlt::ins
