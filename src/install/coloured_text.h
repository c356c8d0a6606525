// A few words in another colour inside the current window.
#pragma once
#include <string>

#include "toolkit/windows.h"

namespace vlt::ins {

// Writes text in a colour and goes back to the window's attribute.
inline void WriteInColour(Toolkit& tk, int colour, const std::string& text) {
  const uint8_t kept = TextAttr(tk);
  SetTextColour(tk, colour);
  Write(tk, text);
  SetTextAttr(tk, kept);
}

}  // namespace vlt::ins
