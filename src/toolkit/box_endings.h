// How boxes end, for the box call and for boxes whose caller writes their
// lines: the question ending, the timed ending and the code a box keeps of a key.
#pragma once
#include <cstdint>

#include "toolkit/toolkit.h"

namespace vlt {

uint8_t KeptCode(KeyCode k);
uint8_t AskQuestionKey(Toolkit& tk);  // the upper-cased key (0 for an extended one)
void CloseAfterPause(Toolkit& tk, int ms);

}  // namespace vlt
