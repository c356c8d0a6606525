// Saving on a hangup or a termination request: every list whose IsChanged is
// set is written back through the same atomic write as any save, without a
// room estimate, a retry or a new name, since nobody is there to answer. The
// record a data-entry session is still filling is left out; a list that has
// nothing else is not written.
#pragma once
#include "calc/engine/file_state.h"

namespace vlt {

// Writes the changed DataFiles, then the changed DataBase (never one that could not be
// read). Returns the number of files that could not be written.
int SaveChangedListsQuietly(Dos& d, DataState& data);

}  // namespace vlt
