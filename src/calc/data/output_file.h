// Text files the calculator writes, the report and the DataFile text export:
// the checks of a typed name and the telling of a write that failed. A text file never replaces a file of records: a name
// that is one of the files held in memory, or an existing file that begins
// with a DataFile or DataBase header, is refused and asked again.
#pragma once
#include <optional>
#include <string>

#include "calc/context.h"
#include "toolkit/input.h"

namespace vlt {

// The file-name check for a file about to be written (default .DAT, no APPEND or
// PATH search; its room estimate counts the records of `roomFor`, the DataFile of the
// action), then the two refusals, each with its " ERROR " box. False when the name was
// refused; an empty name comes back empty and accepted.
bool CheckOutputFileName(Toolkit& tk, const DataState& data, std::string& name,
                         std::optional<Slot> roomFor);
// Reads the name of the file in the " Output File Prompt " box (opened here and closed
// again) until CheckOutputFileName accepts it; "" when the keys left the prompt or the
// name was left empty.
std::string AskOutputFileName(Toolkit& tk, const DataState& data, const PromptKeys& keys,
                              std::optional<Slot> roomFor);
// Tells of a failed write: the DOS error box where the code has one, else the Disk
// Error box of a full disk.
void ReportOutputWriteError(Toolkit& tk, int code, int errorRow);

}  // namespace vlt
