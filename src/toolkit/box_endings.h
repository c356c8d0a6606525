// Helpers the standard boxes share: the question ending, the timed ending
// and the writing of a box's text lines.
#pragma once
#include <initializer_list>

#include "toolkit/toolkit.h"

namespace vlt {

uint8_t KeptCode(KeyCode k);
void AskQuestionKey(Toolkit& tk);
void CloseAfterPause(Toolkit& tk, int ms);
void WriteBoxLines(Toolkit& tk, std::initializer_list<const char*> lines);

}  // namespace vlt
