/*
 * Walks the text one UTF-8 sequence at a time, copying printable ones whole and writing the rest
 * byte by byte in hex.
 */
#include "budget/escape_unprintable.h"

#include "budget/text_append.h"

namespace vlt {

namespace {

void AppendEscaped(std::string& out, unsigned char b) {
  static const char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[b >> 4];
  out += kHex[b & 15];
}

}  // namespace

std::string EscapeUnprintable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t n = Utf8SequenceLength(text, i);
    // C1 controls are U+0080 to U+009F, in UTF-8 C2 80 to C2 9F: C2 9B becomes \xC2\x9B, while C2
    // A0 passes unchanged.
    const bool c1 = n == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (n == 0 || (n == 1 && (b < 0x20 || b == 0x7F)) || c1) {
      for (size_t k = 0; k < (c1 ? 2 : 1); ++k) AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
      i += c1 ? 2 : 1;
      continue;
    }
    out.append(text, i, n);
    i += n;
  }
  return out;
}

}  // namespace vlt
