// The gate of DataBase editing: with the password switch on, the editor
// password is asked for before the DataBase editor starts.
#pragma once
#include "calc/context.h"

namespace vlt {

// True when editing may go on: at once when the password switch is off,
// otherwise after the right password.
bool AskEditorPassword(Toolkit& tk, const Settings& settings);

}  // namespace vlt
