// The installer's DOS error boxes: every box titled " I/O ERROR " in the
// error scheme 9, with one more box for 101 (not enough disk space).
#pragma once
#include "toolkit/toolkit.h"

namespace vlt::ins {

constexpr int kErrorScheme = 9;

// Shows the box of a DOS result code at screen row `row`; true for Retry.
bool ReportDosError(Toolkit& tk, int code, int row);

// Runs a DOS call again while the user answers its error box with Retry; its last code
// (a negative code is no DOS error and is returned at once).
template <typename Call>
int RetryOnError(Toolkit& tk, int row, Call call) {
  for (;;) {
    const int r = call();
    if (r <= 0 || !ReportDosError(tk, r, row)) return r;
  }
}

}  // namespace vlt::ins
