// The password dialog, in light green on blue inside the configuration
// window. " Change current password?  [N]: " takes one key: Y changes the
// password, any other key toggles it. Either way the stored password is asked
// for first, at most twice (an empty entry ends the dialog, a wrong one shows
// the ACCESS PASSWORD FAILED box). A new password is asked for until it is not
// empty and its verification matches; only then does it replace the old one,
// kept only as its salted hash.
#include "calc/config/password_dialog.h"

#include <string>

#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kTries = 2;
constexpr int kMaxPasswordLength = 10;

// Reads a password at the cursor, the asterisks in white.
std::string ReadPasswordInWhite(Toolkit& tk) {
  const uint8_t attr = TextAttr(tk);
  SetTextColour(tk, 15);
  std::string typed = ReadPassword(tk);
  SetTextAttr(tk, attr);
  return typed;
}

// Asks for the stored password at most twice; true when it was typed.
bool AskStoredPassword(Toolkit& tk, const PasswordHash& stored,
                       std::initializer_list<const char*> prompt) {
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    ClrScr(tk);
    GotoXY(tk, 1, 2);
    if (attempt > 1) {
      const uint8_t attr = TextAttr(tk);
      SetTextColour(tk, 15);
      Write(tk, " Second try...");
      SetTextAttr(tk, attr);
    }
    WriteLn(tk);
    size_t line = 0;
    for (const char* text : prompt) {
      if (line++ > 0) WriteLn(tk);
      Write(tk, text);
    }
    const std::string typed = ReadPasswordInWhite(tk);
    if (typed.empty()) return false;
    if (PasswordMatches(stored, typed)) return true;
    ShowAccessFailed(tk);
  }
  return false;
}

// Asks for a new password and its verification until both agree; the verified
// one becomes the editor password and switches the password on.
void AskNewPassword(Toolkit& tk, Settings& settings) {
  for (;;) {
    ClrScr(tk);
    GotoXY(tk, 1, 2);
    WriteLn(tk, " (" + std::to_string(kMaxPasswordLength) + " chars maximum)");
    Write(tk, " Enter new password: ");
    const std::string typed = ReadPasswordInWhite(tk);
    WriteLn(tk);
    if (typed.empty()) {
      ErrorBell(tk);
      continue;
    }
    PasswordHash fresh;
    if (!HashPassword(typed, fresh)) {
      // No hash can be made (out of memory): the old password stays.
      ErrorBell(tk);
      return;
    }
    Write(tk, " Enter verification: ");
    if (!PasswordMatches(fresh, ReadPasswordInWhite(tk))) {
      ErrorBell(tk);
      continue;
    }
    settings.editorPassword = fresh;
    settings.passwordOn = true;
    return;
  }
}

}  // namespace

void RunPasswordDialog(Toolkit& tk, Settings& settings) {
  tk.savedAttr = TextAttr(tk);
  SetColours(tk, 10, 1);
  ClrScr(tk);
  WriteAt(tk, 1, 3, " Change current password?  [N]: ");
  const KeyCode answer = ReadWholeKey(tk);
  if (UpCaseKey(answer.ch) != 'Y') {
    if (AskStoredPassword(tk, settings.editorPassword,
                          {" To toggle Database editing password,", " enter the password: "}))
      settings.passwordOn = !settings.passwordOn;
  } else if (AskStoredPassword(tk, settings.editorPassword, {" Enter  old  password: "})) {
    AskNewPassword(tk, settings);
  }
  SetTextAttr(tk, tk.savedAttr);
  ClrScr(tk);
}

}  // namespace vlt
