// Stand-ins for the two merges until they are built.
#include "calc/maintenance/merge.h"

#include "calc/common/not_built.h"

namespace vlt {

void MergeDataFiles(CalcContext& c, int /*slot*/) { ShowNotBuiltYet(c, "Merge DataFiles"); }

void MergeDataBase(CalcContext& c) { ShowNotBuiltYet(c, "Merge DataBases"); }

}  // namespace vlt
