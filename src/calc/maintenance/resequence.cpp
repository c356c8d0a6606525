// Stand-in for resequencing until it is built.
#include "calc/maintenance/resequence.h"

#include "calc/common/not_built.h"

namespace vlt {

void ResequenceItemNumbers(CalcContext& c, FileState& /*file*/) {
  ShowNotBuiltYet(c, "Resequence");
}

}  // namespace vlt
