// The password reader: up to 10 characters echoed as asterisks at the cursor.
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

constexpr size_t kMaxPassword = 10;

// Read a password until Enter; refused keys ring the error bell.
std::string ReadPassword(Toolkit& tk) {
  std::string typed;
  for (;;) {
    const KeyCode k = ReadWholeKey(tk);
    if (k.ch == key::kEnter) break;
    if (k.ch == key::kBackspace) {
      if (!typed.empty()) {
        typed.pop_back();
        Write(tk, "\b \b");
      }
    } else if (k.ch == 0 || typed.size() >= kMaxPassword) {
      ErrorBell(tk);
    } else {
      typed.push_back(static_cast<char>(k.ch));
      Write(tk, "*");
    }
  }
  return typed;
}

}  // namespace vlt
