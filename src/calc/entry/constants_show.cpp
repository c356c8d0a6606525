// Showing the enabled constants, and disabling them all from data entry.
#include <vector>

#include "calc/entry/constants.h"
#include "calc/entry/entry_windows.h"
#include "platform/number_format.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

void ShowConstants(Toolkit& tk, const VariableConstants& v) {
  // Without this early return, the box below would open with its heading and no values under it.
  if (!AnyConstantEnabled(v)) {
    ShowBox(tk, win::kNoConstants, {"", " No CONSTANT variables assigned"}, Timed(1300));
    return;
  }
  // The list grows to at most seven rows: these three, one for each enabled constant and a closing
  // blank. A disabled constant leaves no gap, while kCurrentConstants keeps its outer height of
  // 10.
  std::vector<BoxLine> rows{"", " Enabled CONSTANTS are stored thus:", ""};
  if (v.maxVccEnabled)
    rows.emplace_back("     Max Vcc      = " + FormatFixed(v.maxVccConstant, 5, 2));
  if (v.manufacturerEnabled) rows.emplace_back("     Manufacturer = " + v.manufacturerConstant);
  if (v.prefixEnabled) rows.emplace_back("     P/N Prefix   = " + v.prefixConstant);
  rows.emplace_back("");
  ShowBox(tk, win::kCurrentConstants, rows, KeyWait(12));
}

void DisableConstants(Toolkit& tk, VariableConstants& v) {
  // The caller's constants change before the box opens, so the message reports a finished step.
  DisableAllConstants(v);
  ShowBox(tk, win::kConstantsDisabled, {"", "       Constants now disabled."}, Timed(1000));
}

}  // namespace vlt
