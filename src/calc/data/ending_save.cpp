// Saving changed lists when a signal ends the program.
#include "calc/data/ending_save.h"

#include "calc/engine/quiet_save.h"

namespace vlt {

namespace {

void EndingSaveHook(void* user, int /*sig*/) {
  CalcContext& c = *static_cast<CalcContext*>(user);
  SaveChangedListsQuietly(c.pf.dos, c.data);
}

}  // namespace

void ArmEndingSave(CalcContext& c) {
  if (c.pf.console == nullptr) return;
  c.pf.console->onEndingSignal = EndingSaveHook;
  c.pf.console->endingSignalUser = &c;
}

void DisarmEndingSave(CalcContext& c) {
  if (c.pf.console == nullptr) return;
  c.pf.console->onEndingSignal = nullptr;
  c.pf.console->endingSignalUser = nullptr;
}

}  // namespace vlt
