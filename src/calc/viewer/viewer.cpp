// Stand-in for the viewer until it is built.
#include "calc/viewer/viewer.h"

#include "calc/common/not_built.h"

namespace vlt {

void ViewList(CalcContext& c, RecordList& /*list*/, FileState& /*file*/, bool /*isDataBase*/) {
  ShowNotBuiltYet(c, "Viewer");
}

}  // namespace vlt
