// Stand-in for the About box until it is built.
#include "calc/config/about.h"

#include "calc/common/not_built.h"

namespace vlt {

void ShowAboutBox(CalcContext& c) { ShowNotBuiltYet(c, "About"); }

}  // namespace vlt
