// The settings taken from the settings block at start-up and written back into
// the executable. Between the two they are the typed values of the run's Settings.
#pragma once
#include "calc/context.h"

namespace vlt {

// At start-up: decodes the block the executable carries into the settings, keeps
// them as the last written, and applies them to the toolkit.
void LoadSettings(Toolkit& tk, Settings& settings, ConfigState& config);
// Hands window sound, error sound and ColourSetting on to the toolkit; called
// whenever one of them changed.
void ApplySettings(Toolkit& tk, const Settings& settings);
// Encodes the settings into the block and writes it over its copy in the executable
// file, behind the Please-wait box; the drive check and a failing write report
// through the DOS error boxes, a block that cannot be found is left alone without a
// message.
void WriteSettings(Toolkit& tk, Settings& settings, ConfigState& config);

}  // namespace vlt
