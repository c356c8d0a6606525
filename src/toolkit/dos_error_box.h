// The DOS error boxes both programs show for a failing open, create, close or
// drive check, the loop that runs a DOS call again while its box is answered
// with Retry, and the check of the drive that holds the program's own file.
// Each program passes the way it draws the boxes (its DosErrorStyle).
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/toolkit.h"

namespace vlt {

struct DosErrorStyle {
  int scheme;         // the program's error scheme
  const char* title;  // one title for every box, or nullptr for each box's own
  bool diskFullBox;   // the program has a box for 101 (not enough disk space)
};

// Shows the box of a DOS result code at screen row `row` in a program's style; true when
// the user answered Retry (only 32, 150 and 152 ask). Codes without a box show nothing.
bool ReportDosError(Toolkit& tk, const DosErrorStyle& style, int code, int row);

// Runs a DOS call again while the user answers its error box with Retry; its last code
// (0, or a negative code, which is no DOS error, is returned at once).
template <typename Call>
int RetryOnError(Toolkit& tk, const DosErrorStyle& style, int row, Call call) {
  for (;;) {
    const int r = call();
    if (r <= 0 || !ReportDosError(tk, style, r, row)) return r;
  }
}

// Free bytes on the drive a path names, or -1: A: and B: are probed (a drive not ready
// or write-protected is reported in the program's style, and Retry probes again); another
// lettered drive gives its free space; a path without a drive letter is not checked.
int64_t CheckProgramDrive(Toolkit& tk, const DosErrorStyle& style, const std::string& path);

}  // namespace vlt
