// The command splitter. Leading blanks are skipped (except in a one-character
// command); the first word is copied up to and including the blank that ends
// it, and then cut to 4 positions, so "12345" counts as 1234. Everything after
// the blanks that follow it is the second word, whatever it holds, so a third
// word makes the second one fail to parse.
#include "calc/common/split_command.h"

namespace vlt {

namespace {
constexpr size_t kCommandLength = 8;
constexpr size_t kFirstWordPositions = 4;
}  // namespace

SplitWords SplitCommand(const std::string& command) {
  const std::string text = command.substr(0, kCommandLength);
  SplitWords words;
  size_t i = 0;
  if (text.size() > 1)
    while (i + 1 < text.size() && text[i] == ' ') ++i;
  while (i < text.size()) {
    const char ch = text[i++];
    words.first += ch;
    if (ch == ' ') break;
  }
  if (words.first.size() > kFirstWordPositions) words.first.resize(kFirstWordPositions);
  while (i < text.size() && text[i] == ' ') ++i;
  words.second = text.substr(i);
  return words;
}

}  // namespace vlt
