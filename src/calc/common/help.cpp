// Stand-in for the help screens until their texts are built: the HELP!
// window with the topic number.
#include "calc/common/help.h"

#include "calc/common/common_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

void ShowHelp(CalcContext& c, int topic) {
  HideCursor(c.tk);
  OpenWindow(c.tk, win::kHelp);
  WriteLn(c.tk);
  WriteLn(c.tk, "       NUMBER " + std::to_string(topic));
  WriteLn(c.tk);
  WriteLn(c.tk, " Not built yet: Help");
  HitAnyKey(c.tk, 3);
}

}  // namespace vlt
