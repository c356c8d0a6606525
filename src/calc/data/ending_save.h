// Saving on a hangup or a termination request: the console's ending-signal hook
// runs the engine's quiet save of every changed list (no box, pause or question,
// since the terminal may be gone).
#pragma once
#include "calc/context.h"

namespace vlt {

// Arms the console's ending-signal hook with SaveChangedListsQuietly for this run.
void ArmEndingSave(CalcContext& c);
void DisarmEndingSave(CalcContext& c);

}  // namespace vlt
