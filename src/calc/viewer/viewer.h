// The column viewer over a DataFile or the DataBase (with its in-place editor).
#pragma once
#include "calc/context.h"

namespace vlt {

// Pages through `list` inside the Viewing window; sets file.isChanged after edits.
void ViewList(CalcContext& c, RecordList& list, FileState& file, bool isDataBase);

}  // namespace vlt
