// Stand-in for the configuration menu until it is built.
#include "calc/config/config_menu.h"

#include "calc/common/not_built.h"

namespace vlt {

void RunConfigurationMenu(CalcContext& c) { ShowNotBuiltYet(c, "Configuration"); }

}  // namespace vlt
