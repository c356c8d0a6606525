// Text from a file shown on a terminal: control characters (C0, DEL and C1) and
// bytes that are not UTF-8 are written as \xNN, so a BOM cell cannot send
// escape sequences to the user's terminal.
#pragma once
#include <string>

namespace vlt {

// The text with each control character and each byte outside UTF-8 as \xNN.
std::string EscapeUnprintable(const std::string& text);

}  // namespace vlt
