// The Author Access menu. F3 burns the FILE lines of INSTAL.DAT (and clears
// the ZIP name), F4 its ZIP line (and clears the file list); both take the
// package texts INSTAL.DAT gives. A changed hot-key is burned in when the
// menu is left. Errors in INSTAL.DAT name their line and burn nothing.
#include "install/author_menu.h"

#include <iterator>
#include <string>

#include "install/instal_dat.h"
#include "install/installer_errors.h"
#include "install/installer_help.h"
#include "install/installer_profile.h"
#include "install/installer_windows.h"
#include "install/opening_screens.h"
#include "install/package_burn.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr int kNoticeMs = 1700;
// Scan codes of extended keys; they mean these keys only when the key's character is 0.
constexpr uint8_t kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65;

const char* const kMenuLines[] = {
    "",
    "  F1   Help",
    "  F3   Burn in the installation files (INSTAL.DAT)",
    "  F4   Burn in an executable ZIP file (INSTAL.DAT)",
    "  F5   Configuration Menu",
    "  F6   Change the Author Access hot-key",
    "  F7   Make the clone INSTALL.EXE",
    "  Esc  Back to the start window",
};

// A timed notice of the author mode.
void ShowNotice(Toolkit& tk, const std::string& line1, const std::string& line2) {
  ShowBox(tk, win::AuthorNotice, {"", line1, line2}, Timed(kNoticeMs));
}

// The INSTAL.DAT error box, naming the line.
void ShowDatError(Toolkit& tk, const InstalDatError& e) {
  ShowBox(tk, win::AuthorError,
          {"", e.line > 0 ? " INSTAL.DAT line " + std::to_string(e.line) + ":" : " INSTAL.DAT:",
           " " + e.reason + "; nothing burned in"},
          KeyWait(15), BoxBell::First);
}

// Reads INSTAL.DAT from the current directory; false after its error box.
bool ReadInstalDat(InstallerContext& ic, InstalDat& dat) {
  DosFile f;
  InstalDatError e;
  if (DosOpenRead(ic.pf.dos, "INSTAL.DAT", 1, f) != dos::kOk) {
    ShowDatError(ic.tk, InstalDatError{0, "not found in the current directory"});
    return false;
  }
  std::string text(static_cast<size_t>(DosFileSize(f)), '\0');
  // An empty file skips the read and reaches the parser as empty text.
  const int r = text.empty() ? dos::kOk : DosRead(f, text.data(), static_cast<int>(text.size())).code();
  // Closed before the result is tested, so the failing path doesn't leave the file open.
  DosClose(f);
  if (r != dos::kOk) {
    ShowDatError(ic.tk, InstalDatError{0, "cannot be read"});
    return false;
  }
  if (!ParseInstalDat(text, dat, e)) {
    ShowDatError(ic.tk, e);
    return false;
  }
  return true;
}

// Burns the file list (files) or the ZIP name of INSTAL.DAT.
void BurnFromInstalDat(InstallerContext& ic, bool files) {
  InstalDat dat;
  if (!ReadInstalDat(ic, dat)) return;
  // Tested before the package is touched: F3 needs at least one file, F4 a ZIP name.
  if (files ? dat.files.empty() : !dat.zip.has_value()) {
    ShowDatError(ic.tk, InstalDatError{0, files ? "no FILE line" : "no ZIP line"});
    return;
  }
  // Work on a copy, so texts that INSTAL.DAT leaves out keep their present values.
  Package p = ic.pkg;
  if (dat.name) p.name = *dat.name;
  if (dat.subtitle) p.subtitle = *dat.subtitle;
  if (dat.bottomBar) p.bottomBar = *dat.bottomBar;
  if (dat.directory) p.directory = *dat.directory;
  if (dat.keys) p.keystrokes = *dat.keys;
  if (files) {
    p.fileNames = dat.files;
    // The file list and the ZIP name exclude each other; BurnedInText looks at the file list
    // first, so a stale list would hide a new ZIP name.
    p.zipName.clear();
  } else {
    p.zipName = *dat.zip;
    p.fileNames.clear();
  }
  // BurnPackageBlock is handed only the context, so the new package has to be in place before the
  // call; the old one is put back if the burn fails.
  const Package before = ic.pkg;
  ic.pkg = p;
  const int r = BurnPackageBlock(ic);
  if (r != dos::kOk) {
    ic.pkg = before;
    if (r == kNoPackageBlock)
      ShowNotice(ic.tk, " No package block found in INSTAL.EXE:", " nothing burned in");
    return;
  }
  // The bottom bar may have changed, so the texts are set again before the screen is redrawn.
  SetInstallerTexts(ic.tk, ic.texts, ic.pkg.bottomBar);
  DrawAuthorMenu(ic);
  ShowNotice(ic.tk, " Burned into INSTAL.EXE:", " " + BurnedInText(ic.pkg));
}

// Reads the new hot-key after F6; F1, F2, Esc and plain characters are refused.
void ChangeHotKey(InstallerContext& ic, bool& changed) {
  Toolkit& tk = ic.tk;
  HideCursor(tk);
  OpenWindow(tk, win::HotKeyPrompt);
  WriteLn(tk);
  Write(tk, " Press the new hot-key...");
  for (;;) {
    const KeyCode k = ReadWholeKey(tk);
    // Only extended keys pass. Esc, Enter and letters carry a character and are refused with the
    // bell, and the loop runs until a key is accepted.
    if (k.ch == 0 && k.scan != key::kF1 && k.scan != key::kF2) {
      // Compared before the fields are overwritten. The flag adds up over several F6 visits: once
      // true it stays true, even if the first key is chosen again. Replacing a character hot-key
      // also counts as a change.
      changed = changed || k.scan != ic.pkg.hotKeyScan || ic.pkg.hotKeyChar != 0;
      ic.pkg.hotKeyChar = 0;
      ic.pkg.hotKeyScan = k.scan;
      break;
    }
    ErrorBell(tk);
  }
  CloseWindow(tk);
  DrawAuthorMenu(ic);
}

void MakeClone(InstallerContext& ic) {
  // The clone is made from the context as it stands, including a hot-key changed in this visit but
  // not yet burned in.
  const int r = WriteClone(ic);
  if (r == dos::kOk)
    ShowNotice(ic.tk, " The clone INSTALL.EXE is written:", " " + BurnedInText(ic.pkg));
  else if (r == kNoPackageBlock)
    ShowNotice(ic.tk, " No package block found in INSTAL.EXE:", " no clone written");
}

}  // namespace

// A nonzero character decides the name and the scan code is then ignored. Control characters are
// shifted by 64 to their letter: 1 gives "Ctrl-A".
std::string KeyName(uint8_t ch, uint8_t scan) {
  if (ch != 0) {
    if (ch < 32) return "Ctrl-" + std::string(1, static_cast<char>(ch + 64));
    return std::string(1, static_cast<char>(ch));
  }
  struct Range {
    int first;
    const char* prefix;
  };
  // Each range covers ten consecutive scan codes, F1 to F10 with one shift state. Scan 86 falls in
  // the range from 84 and gives 86 - 84 + 1 = 3, "Shift-F3".
  static const Range kRanges[] = {{59, "F"}, {84, "Shift-F"}, {94, "Ctrl-F"}, {104, "Alt-F"}};
  for (const Range& r : kRanges)
    if (scan >= r.first && scan < r.first + 10)
      return r.prefix + std::to_string(scan - r.first + 1);
  // F11 and F12 lie outside the ranges of ten: 133 - 122 = 11 and 134 - 122 = 12.
  if (scan == 133 || scan == 134) return "F" + std::to_string(scan - 122);
  return "key " + std::to_string(scan);
}

std::string BurnedInText(const Package& p) {
  if (!p.fileNames.empty())
    return std::to_string(p.fileNames.size()) + " installation file" +
           (p.fileNames.size() == 1 ? "" : "s") + " burned in";
  if (!p.zipName.empty()) return "executable ZIP file " + p.zipName + " burned in";
  return "nothing burned in yet";
}

// Rebuilds the whole screen from nothing, so it can be called with any windows open and leaves the
// menu as the top one. The submenus and burns rely on this to show changed package data.
void DrawAuthorMenu(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  CloseAllWindows(tk);
  DrawMainAndBanner(ic);
  HideCursor(tk);
  OpenWindow(tk, win::AuthorMenu);
  for (const char* line : kMenuLines) WriteLn(tk, line);
  WriteLn(tk);
  WriteLn(tk, "  Package:  " + (ic.pkg.name.empty() ? std::string("(no name)") : ic.pkg.name));
  WriteLn(tk, "  Hot-key:  " + KeyName(ic.pkg.hotKeyChar, ic.pkg.hotKeyScan));
  // The status line on the window's last row has its own colours; the attribute is saved and put
  // back so that later writes keep the window's.
  const uint8_t kept = TextAttr(tk);
  SetColours(tk, 10, 5);
  PutRun(tk, 1, WindowHeight(tk), ' ', TextAttr(tk), WindowWidth(tk));
  PutText(tk, 2, WindowHeight(tk), BurnedInText(ic.pkg), TextAttr(tk));
  SetTextAttr(tk, kept);
}

void RunAuthorMenu(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  bool hotKeyChanged = false;
  DrawAuthorMenu(ic);
  for (;;) {
    HideCursor(tk);
    const KeyCode k = ReadWholeKey(tk);
    if (k.ch == key::kEsc) break;
    // Plain characters are dropped here, so the switch compares scan codes of extended keys only.
    if (k.ch != 0) continue;
    switch (k.scan) {
      case key::kF1: ShowAuthorHelp(tk); break;
      case kF3: BurnFromInstalDat(ic, true); break;
      case kF4: BurnFromInstalDat(ic, false); break;
      case kF5:
        // The configuration menu edits the package in memory and returns true after a change; the
        // block is burned once on return, not at each switch.
        if (RunInstallerConfigMenu(ic)) BurnPackageBlock(ic);
        DrawAuthorMenu(ic);
        break;
      case kF6: ChangeHotKey(ic, hotKeyChanged); break;
      case kF7: MakeClone(ic); break;
      default: break;
    }
  }
  // F6 changes only the package in memory; this burn on leaving is what stores the new key if no
  // other burn followed it.
  if (hotKeyChanged) BurnPackageBlock(ic);
  CloseAllWindows(tk);
}

}  // namespace vlt::ins
