// The password dialog, in light green on blue inside the configuration
// window. " Change current password?  [N]: " takes one key: Y changes the
// password, any other key toggles it. Either way the stored password is asked
// for first, at most twice (an empty entry ends the dialog, a wrong one shows
// the ACCESS PASSWORD FAILED box). A new password is asked for until it is not
// empty and its verification matches; it is stored only as its salted hash.
#include "calc/config/password_dialog.h"

#include <string>

#include "calc/config/settings_block.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kTries = 2;
constexpr int kMaxPasswordLength = 10;

// The stored password's hash in the block in memory.
uint8_t* StoredHash(CalcContext& c) { return c.config.block + settings::kPasswordHash; }

// Reads a password at the cursor, the asterisks in white.
std::string ReadPasswordInWhite(Toolkit& tk) {
  const uint8_t attr = TextAttr(tk);
  SetTextColour(tk, 15);
  std::string typed = ReadPassword(tk);
  SetTextAttr(tk, attr);
  return typed;
}

// Asks for the stored password at most twice; true when it was typed.
bool AskStoredPassword(CalcContext& c, std::initializer_list<const char*> prompt) {
  Toolkit& tk = c.tk;
  const PasswordHash stored = LoadPasswordHash(StoredHash(c));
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

// Asks for a new password and its verification until both agree.
void AskNewPassword(CalcContext& c) {
  Toolkit& tk = c.tk;
  const PasswordHash old = LoadPasswordHash(StoredHash(c));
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
      StorePasswordHash(old, StoredHash(c));
      return;
    }
    StorePasswordHash(fresh, StoredHash(c));
    Write(tk, " Enter verification: ");
    if (!PasswordMatches(fresh, ReadPasswordInWhite(tk))) {
      ErrorBell(tk);
      continue;
    }
    c.sw.editorPassword = fresh;
    c.config.block[settings::kEditPassword] = 1;
    return;
  }
}

}  // namespace

void RunPasswordDialog(CalcContext& c) {
  Toolkit& tk = c.tk;
  tk.savedAttr = TextAttr(tk);
  SetColours(tk, 10, 1);
  ClrScr(tk);
  WriteAt(tk, 1, 3, " Change current password?  [N]: ");
  const KeyCode answer = ReadWholeKey(tk);
  if (UpCaseKey(answer.ch) != 'Y') {
    if (AskStoredPassword(c, {" To toggle Database editing password,", " enter the password: "})) {
      uint8_t& on = c.config.block[settings::kEditPassword];
      on = on == 1 ? 0 : 1;
    }
  } else if (AskStoredPassword(c, {" Enter  old  password: "})) {
    AskNewPassword(c);
  }
  SetTextAttr(tk, tk.savedAttr);
  ClrScr(tk);
}

}  // namespace vlt
