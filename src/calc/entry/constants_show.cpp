// Showing the enabled constants, and disabling them all from data entry.
#include "calc/entry/constants.h"
#include "calc/entry/entry_windows.h"
#include "platform/number_format.h"
#include "toolkit/box_endings.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

void ShowConstants(CalcContext& c) {
  Toolkit& tk = c.tk;
  const VariableConstants& v = c.entry.constants;
  HideCursor(tk);
  if (!AnyConstantEnabled(v)) {
    OpenWindow(tk, win::kNoConstants);
    WriteAt(tk, 1, 2, " No CONSTANT variables assigned");
    CloseAfterPause(tk, 1300);
    return;
  }
  OpenWindow(tk, win::kCurrentConstants);
  GotoXY(tk, 1, 2);
  WriteLn(tk, " Enabled CONSTANTS are stored thus:");
  WriteLn(tk);
  if (v.maxVccEnabled) WriteLn(tk, "     Max Vcc      = " + FormatFixed(v.maxVccConstant, 5, 2));
  if (v.manufacturerEnabled) WriteLn(tk, "     Manufacturer = " + v.manufacturerConstant);
  if (v.prefixEnabled) WriteLn(tk, "     P/N Prefix   = " + v.prefixConstant);
  HitAnyKey(tk, 12);
}

void DisableConstants(CalcContext& c) {
  Toolkit& tk = c.tk;
  DisableAllConstants(c.entry.constants);
  HideCursor(tk);
  OpenWindow(tk, win::kConstantsDisabled);
  WriteAt(tk, 1, 2, "       Constants now disabled.");
  CloseAfterPause(tk, 1000);
}

}  // namespace vlt
