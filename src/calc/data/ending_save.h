// Saving on a hangup or a termination request: the console's ending-signal hook
// runs the engine's quiet save of every changed list (no box, pause or question,
// since the terminal may be gone).
#pragma once
#include "calc/engine/file_state.h"
#include "platform/console.h"

namespace vlt {

// What the hook saves with: the DOS layer and the run's files. It must outlive the
// armed hook.
struct EndingSave {
  Dos& dos;
  DataState& data;
};

// Arms the console's ending-signal hook with SaveChangedListsQuietly of `save`.
void ArmEndingSave(Console* console, EndingSave& save);
void DisarmEndingSave(Console* console);

}  // namespace vlt
