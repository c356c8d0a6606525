// Code page 437: the glyph of every character byte of the screen as a Unicode
// code point (0 is shown as a blank, 1-31 and 127 as the PC's symbols ☺ ... ⌂),
// the way back from a typed Unicode character to its byte, and UTF-8 encoding.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vlt {

// The Unicode code point shown for code page 437 byte b.
char32_t Cp437ToUnicode(uint8_t b);
// The code page 437 byte of code point u, or -1 when the code page has none.
int UnicodeToCp437(char32_t u);
// Appends the UTF-8 bytes of code point u.
void AppendUtf8(std::string& out, char32_t u);
// Code page 437 text as UTF-8.
std::string Cp437ToUtf8(std::string_view text);
// UTF-8 text as code page 437 bytes; false when it is not UTF-8 or holds a character
// the code page has no byte for.
bool Utf8ToCp437(std::string_view text, std::string& out);

}  // namespace vlt
