// The generator is keyed once for the whole table.
#include "scramble/scrambled_table.h"

#include "scramble/scrambler.h"

namespace vlt {

std::vector<std::string> DescrambleTable(const char* keyText, const unsigned char* table,
                                         size_t size) {
  std::vector<std::string> texts;
  Scrambler s;
  KeyScrambler(s, keyText);
  for (size_t i = 0; i < size;) {
    const size_t length = table[i++];
    std::string text(reinterpret_cast<const char*>(table + i), length);
    i += length;
    Descramble(s, text);
    texts.push_back(text);
  }
  return texts;
}

}  // namespace vlt
