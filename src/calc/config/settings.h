// The settings taken from the settings block and written back into the
// executable. The stored values are the bytes of the block in memory
// (c.config.block); ApplySettings turns them into the run-time switches.
#pragma once
#include "calc/context.h"

namespace vlt {

// At start-up: the block the executable carries becomes the block in memory, its
// switches apply, and the run-time copy of the editor password is taken.
void LoadSettings(CalcContext& c);
// The one place the stored values become switches: window and error sound and
// ColourSetting in the toolkit, the password and transfer switches in c.sw.
void ApplySettings(CalcContext& c);
// Writes the block in memory over its copy in the executable file, behind the
// Please-wait box; the drive check and a failing write report through the DOS error
// boxes, a block that cannot be found is left alone without a message.
void WriteSettings(CalcContext& c);

}  // namespace vlt
