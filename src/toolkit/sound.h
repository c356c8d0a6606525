// Sound effects: the window-opening tunes, the error bell, the editor sweeps
// and the refuse beep, each gated by its switch; the speaker is off at the end.
#pragma once
#include "toolkit/toolkit.h"

namespace vlt {

void PlayOpenEffect(Toolkit& tk, int code);
void ErrorBell(Toolkit& tk);
void EditEnterSweep(Toolkit& tk);
void EditLeaveSweep(Toolkit& tk);
void RefuseBeep(Toolkit& tk);

}  // namespace vlt
