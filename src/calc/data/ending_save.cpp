// Saving changed lists when a signal ends the program.
#include "calc/data/ending_save.h"

#include "calc/engine/quiet_save.h"

namespace vlt {

namespace {

void EndingSaveHook(void* user, int /*sig*/) {
  EndingSave& save = *static_cast<EndingSave*>(user);
  SaveChangedListsQuietly(save.dos, save.data);
}

}  // namespace

void ArmEndingSave(Console* console, EndingSave& save) {
  if (console == nullptr) return;
  console->onEndingSignal = EndingSaveHook;
  console->endingSignalUser = &save;
}

void DisarmEndingSave(Console* console) {
  if (console == nullptr) return;
  console->onEndingSignal = nullptr;
  console->endingSignalUser = nullptr;
}

}  // namespace vlt
