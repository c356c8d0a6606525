// The settings taken from the settings block at start-up and written back into
// the executable. Between the two they are the typed values in c.settings.
#pragma once
#include "calc/context.h"

namespace vlt {

// At start-up: decodes the block the executable carries into c.settings and
// applies them.
void LoadSettings(CalcContext& c);
// Hands window sound, error sound and ColourSetting on to the toolkit; called
// whenever one of them changed.
void ApplySettings(CalcContext& c);
// Encodes c.settings into the block and writes it over its copy in the executable
// file, behind the Please-wait box; the drive check and a failing write report
// through the DOS error boxes, a block that cannot be found is left alone without a
// message.
void WriteSettings(CalcContext& c);

}  // namespace vlt
