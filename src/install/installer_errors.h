// The installer's DOS error boxes: every box titled " I/O ERROR " in the
// error scheme 9, with one more box for 101 (not enough disk space).
#pragma once
#include "toolkit/toolkit.h"

namespace vlt::ins {

constexpr int kErrorScheme = 9;

// Shows the box of a DOS result code at screen row `row`; true for Retry.
bool ReportDosError(Toolkit& tk, int code, int row);

}  // namespace vlt::ins
