// A supply voltage typed at a prompt (a new DataFile's ASSIGNED Vcc, the common
// Assigned Vcc of a processing cycle). The prompts take eight characters, the
// Vcc cells of the record tables show five: a Vcc those cells could not show
// even without its decimals is refused with the short refusal beep, as a zero
// ASSIGNED Vcc is.
#pragma once
#include <optional>
#include <string_view>

#include "toolkit/toolkit.h"

namespace vlt {

// The typed text as a Vcc; nothing after the PROMPT ERROR box (not a number) or the
// refusal beep (too large for the Vcc cells).
std::optional<double> AcceptedVcc(Toolkit& tk, std::string_view text);

}  // namespace vlt
