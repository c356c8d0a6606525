// The end. The keystrokes go into the terminal's input queue after the
// terminal was handed back, so the shell reads them as typed.
#include "install/installer_end.h"

#include "install/installer_windows.h"
#include "install/plain_screen.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {
constexpr size_t kMaxTypedKeys = 15;
}  // namespace

void ShowEndBox(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  ShowBox(tk, win::EndOfInstallation, {"", " End of installation process"}, KeyWait(8));
}

std::string KeystrokesOf(const std::string& text) { return (text + "\r").substr(0, kMaxTypedKeys); }

void TypeKeystrokes(InstallerContext& ic) {
  const std::string& text = ic.pkg.keystrokes;
  if (text.empty()) return;
  RestoreScreen(ic);
  if (ic.pf.console != nullptr && ic.pf.console->TypeIntoInput(KeystrokesOf(text))) return;
  PlainWrite(ic, {"To finish the installation, please type:", "  " + text}, false);
}

}  // namespace vlt::ins
