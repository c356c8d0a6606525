// The data-entry session: annexing new records to a DataFile.
#pragma once
#include "calc/context.h"

namespace vlt {

// Runs the entry session on a DataFile inside the Annexing window, with its key bar on
// row barRow: records annexed to the DataFile, new parts to the DataBase; the
// settings' transfer confirmation decides whether a known part is offered first.
void AnnexRecords(Toolkit& tk, EntryState& entry, const Settings& settings, FileState& dataFile,
                  FileState& dataBase, int barRow);

}  // namespace vlt
