// The opening screens. The banner shows the logo and, on its fourth row, the
// package's name (white when a package is burned in, light grey otherwise)
// with the version text; the subtitle window is as wide as its text. The
// start window lists F1 and F2 in a legend of light cyan on blue ("Color")
// or on black ("Text"), each key name in light green on magenta.
#include "install/opening_screens.h"

#include <string>

#include "install/installer_about.h"
#include "install/installer_help.h"
#include "install/installer_texts.h"
#include "install/installer_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr int kOpeningPauseMs = 100;
constexpr int kLogoIndent = 9;  // centres the 41 columns of the logo in the 59 of the banner

// The legend of the start window: a blank row, the keys, a blank row (rows 5..7), from
// column 2.
void DrawKeyLegend(Toolkit& tk, bool textSetting) {
  const uint8_t kept = TextAttr(tk);
  SetColours(tk, 11, textSetting ? 0 : 1);
  const uint8_t legend = TextAttr(tk);
  SetColours(tk, 10, 5);
  const uint8_t keyName = TextAttr(tk);
  const std::string blanks(41, ' ');
  PutText(tk, 2, 5, blanks, legend);
  PutText(tk, 2, 7, blanks, legend);
  struct Piece {
    const char* text;
    uint8_t attr;
  };
  const Piece pieces[] = {{"  ", legend},    {"[F1]", keyName},    {" : Help            ", legend},
                          {"[F2]", keyName}, {" : About", legend}, {"    ", legend}};
  int col = 2;
  for (const Piece& p : pieces) {
    PutText(tk, col, 6, p.text, p.attr);
    col += static_cast<int>(std::string(p.text).size());
  }
  SetTextAttr(tk, kept);
}

bool IsHotKey(const Package& p, KeyCode k) {
  return p.master && k.ch == p.hotKeyChar && (k.ch != 0 || k.scan == p.hotKeyScan);
}

}  // namespace

void DrawMainAndBanner(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  DrawMainScreen(tk);
  OpenWindow(tk, win::Banner);
  for (InstallerText line : {InstallerText::Logo1, InstallerText::Logo2, InstallerText::Logo3})
    WriteLn(tk, std::string(kLogoIndent, ' ') + TextOf(ic.texts, line));
  const bool present = PackagePresent(ic.pkg);
  const uint8_t kept = TextAttr(tk);
  SetTextColour(tk, present ? 15 : 7);
  Write(tk, "  " + (present ? ic.pkg.name : TextOf(ic.texts, InstallerText::DefaultName)));
  SetTextColour(tk, 15);
  Write(tk, " " + TextOf(ic.texts, InstallerText::Version));
  SetTextAttr(tk, kept);
  Pause(ic.pf, kOpeningPauseMs);
}

void OpenSubtitleWindow(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  const std::string& subtitle = ic.pkg.subtitle;
  if (subtitle.empty()) {
    OpenWindow(tk, win::DefaultSubtitle);
    Write(tk, TextOf(ic.texts, InstallerText::DefaultSubtitle));
  } else {
    const int len = static_cast<int>(subtitle.size());
    OpenWindow(tk, win::SubtitleFor(len));
    Write(tk, " " + subtitle);
  }
  Pause(ic.pf, kOpeningPauseMs);
}

StartChoice RunStartWindow(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  HideCursor(tk);
  OpenWindow(tk, win::Start);
  WriteLn(tk);
  WriteLn(tk, " When stopped at any prompt where input is");
  WriteLn(tk, " required, these function keys are active:");
  const bool textSetting = tk.colourSetting == 2 || tk.colourSetting == 5;
  DrawKeyLegend(tk, textSetting);
  WriteAt(tk, 1, 8, "          Press any key to start");
  for (;;) {
    HideCursor(tk);
    const KeyCode k = ReadWholeKey(tk);
    if (IsHotKey(ic.pkg, k)) return StartChoice::AuthorMode;
    if (k.ch == key::kEsc) {
      if (AskAbortProgram(tk)) return StartChoice::Abort;
    } else if (k.ch == 0 && k.scan == key::kF1) {
      ShowHelp(tk, 1);
    } else if (k.ch == 0 && k.scan == key::kF2) {
      ShowAbout(ic);
    } else {
      return StartChoice::Start;
    }
  }
}

}  // namespace vlt::ins
