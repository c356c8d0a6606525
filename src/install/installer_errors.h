// The installer's DOS error boxes: every box titled " I/O ERROR " in the
// error scheme 9, with one more box for 101 (not enough disk space).
#pragma once
#include "toolkit/dos_error_box.h"

namespace vlt::ins {

constexpr int kErrorScheme = 9;
constexpr DosErrorStyle kDosErrors{kErrorScheme, " I/O ERROR ", true};

}  // namespace vlt::ins
