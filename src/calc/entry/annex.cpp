// Stand-in for the data-entry session until it is built.
#include "calc/entry/annex.h"

#include "calc/common/not_built.h"

namespace vlt {

void AnnexRecords(CalcContext& c, int /*slot*/) { ShowNotBuiltYet(c, "Data entry"); }

}  // namespace vlt
