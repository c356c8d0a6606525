// Saving on a hangup or a termination request: every list whose IsChanged is
// set is written back through the same atomic write as any save, without a
// box, a pause or a question, since the terminal may be gone. The record a
// data-entry session is still filling is left out; a list that has nothing
// else is not written.
#pragma once
#include "calc/context.h"

namespace vlt {

// Writes the changed DataFiles, then the changed DataBase (never one that could not be
// read). Returns the number of files that could not be written.
int SaveChangedListsQuietly(CalcContext& c);

// Arms the console's ending-signal hook with SaveChangedListsQuietly for this run.
void ArmEndingSave(CalcContext& c);
void DisarmEndingSave(CalcContext& c);

}  // namespace vlt
