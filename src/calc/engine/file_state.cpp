/*
 * Resolves a slot to its FileState: Slot::DataBase gives dataBase, any other goes through
 * InputIndex into input.
 */
#include "calc/engine/file_state.h"

namespace vlt {

FileState& DataState::File(Slot s) { return s == Slot::DataBase ? dataBase : input[InputIndex(s)]; }

const FileState& DataState::File(Slot s) const {
  return s == Slot::DataBase ? dataBase : input[InputIndex(s)];
}

}  // namespace vlt
