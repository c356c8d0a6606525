// The installer's help: topics 1 (start window), 2 (drive prompt) and 3
// (directory prompt), and the two help windows of the author mode.
#pragma once
#include "toolkit/toolkit.h"

namespace vlt::ins {

void ShowHelp(Toolkit& tk, int topic);
void ShowAuthorHelp(Toolkit& tk);

}  // namespace vlt::ins
