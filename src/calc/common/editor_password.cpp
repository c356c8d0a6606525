// The password gate of the DataBase editor: a small box asks for the editor
// password, which is compared (as its salted hash) with the one the settings hold.
#include "calc/common/editor_password.h"

#include "calc/common/common_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

bool AskEditorPassword(Toolkit& tk, const Settings& settings) {
  if (!settings.passwordOn) return true;
  ShowCursor(tk);
  OpenWindow(tk, win::kEditorPassword);
  Write(tk, "    Password required");
  WriteLn(tk);
  WriteLn(tk);
  Write(tk, " > ");
  const std::string typed = ReadPassword(tk);
  CloseWindow(tk);
  bool granted = false;
  if (!typed.empty()) {
    granted = PasswordMatches(settings.editorPassword, typed);
    if (!granted) ShowAccessFailed(tk);
  }
  HideCursor(tk);
  return granted;
}

}  // namespace vlt
