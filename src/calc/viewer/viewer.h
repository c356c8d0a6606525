// The column viewer over a DataFile or the DataBase (with its in-place editor).
#pragma once
#include "calc/context.h"

namespace vlt {

// Pages through the file's list inside the Viewing window, in the columns of its kind
// (DataFile or DataBase); sets file.isChanged after edits. The DataBase's editor asks
// for the password when the settings' password switch is on.
void ViewList(Toolkit& tk, const Settings& settings, FileState& file);

}  // namespace vlt
