// Stand-in for the text export until it is built.
#include "calc/maintenance/text_export.h"

#include "calc/common/not_built.h"

namespace vlt {

void SaveDataFileAsText(CalcContext& c, int /*slot*/) { ShowNotBuiltYet(c, "Save as text"); }

}  // namespace vlt
