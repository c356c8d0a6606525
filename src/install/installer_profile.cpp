// The installer's colour schemes as a table of (background, title, frame,
// text) rows, with scheme 10's text depending on the colour setting; its
// colour setting (2..5) folds the colour and the monochrome choice into one
// byte: 2 and 5 are "Text" on colour displays, 2 and 4 "Normal" on
// monochrome ones. The main screen is a blue shade between a top bar with
// the program's name and a bottom bar with the package's text.
#include "install/installer_profile.h"

#include "install/installer_texts.h"
#include "toolkit/window_spec.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr SchemeColours kSchemes[11] = {
    {0, 0, 12, 11},   // 0 banner and subtitle
    {1, 10, 10, 10},  // 1 About box
    {1, 14, 14, 11},  // 2 menus of the author mode
    {1, 15, 15, 15},  // 3
    {1, 10, 15, 15},  // 4 notices and the checking box
    {1, 15, 15, 15},  // 5 questions of drive, directory and deletion
    {2, 15, 15, 14},  // 6 start window
    {1, 15, 15, 15},  // 7 lists, File Copy, end box
    {1, 14, 15, 14},  // 8 abort box
    {4, 15, 15, 14},  // 9 error boxes
    {3, 1, 15, 1},    // 10 help (text 15 under the "Text" settings)
};

// "Text" on a colour display, "Normal" on a monochrome one.
bool TextSetting(int colourSetting) { return colourSetting == 2 || colourSetting == 5; }

SchemeColours ColourScheme(int scheme, int colourSetting) {
  if (scheme < 0 || scheme > 10) scheme = 0;
  SchemeColours c = kSchemes[scheme];
  if (scheme == 10 && TextSetting(colourSetting)) c.text = 15;
  return c;
}

SchemeColours MonoScheme(int scheme, int colourSetting) {
  const bool normal = colourSetting == 2 || colourSetting == 4;
  const uint8_t text = scheme == 0 || !normal ? 15 : 7;
  return SchemeColours{0, 15, 15, text};
}

bool GreyForDarkGrey(int colourSetting) { return TextSetting(colourSetting); }

// Shade, top bar and bottom bar over the whole screen.
void DrawInstallerMainScreen(Toolkit& tk) {
  DrawShadeAndBars(tk, MainScreenBars{static_cast<uint8_t>(tk.monoMode ? 15 : 16),
                                      " \xF9\xFE\xF9  " + tk.programName + " 1.00   \xFE    " +
                                          tk.subtitle + "    \xF9\xFE\xF9",
                                      "\xFE" + tk.statusText + "\xFE", 55, "  "});
}

constexpr WindowSpec kAbortBox{22, 15, 38, 7, 8, "", 2};

}  // namespace

const ToolkitProfile& InstallerProfile() {
  static const ToolkitProfile profile{
      ColourScheme, MonoScheme, GreyForDarkGrey, DrawInstallerMainScreen, false, &kAbortBox};
  return profile;
}

void SetInstallerTexts(Toolkit& tk, const std::vector<std::string>& texts,
                       const std::string& bottomBar) {
  tk.programName = TextOf(texts, InstallerText::ProgramName);
  tk.subtitle = TextOf(texts, InstallerText::TopSubtitle);
  tk.statusText = bottomBar.empty() ? TextOf(texts, InstallerText::DefaultBottomBar) : bottomBar;
}

int VideoModeOfSetting(int colourSetting) { return TextSetting(colourSetting) ? 2 : 3; }

}  // namespace vlt::ins
