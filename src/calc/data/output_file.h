// Text files the calculator writes, the report and the DataFile text export:
// the checks of a typed name, the creation with its retry, and the telling of
// a write that failed. A text file never replaces a file of records: a name
// that is one of the files held in memory, or an existing file that begins
// with a DataFile or DataBase header, is refused and asked again.
#pragma once
#include <string>

#include "calc/context.h"
#include "toolkit/input.h"

namespace vlt {

// The file-name check for a file about to be written (default .DAT, no APPEND or
// PATH search), then the two refusals, each with its " ERROR " box. False when the
// name was refused; an empty name comes back empty and accepted.
bool CheckOutputFileName(CalcContext& c, std::string& name);
// Reads the name of the file in the " Output File Prompt " box (opened here and closed
// again) until CheckOutputFileName accepts it; "" when the keys left the prompt or the
// name was left empty.
std::string AskOutputFileName(CalcContext& c, const PromptKeys& keys);
// Creates the file, retrying while the DOS error box (at screen row `errorRow`) is
// answered with Retry; the DOS code of the last try.
int CreateOutputFile(CalcContext& c, const std::string& name, DosFile& f, int errorRow);
// Tells of a failed write: the DOS error box where the code has one, else the Disk
// Error box of a full disk.
void ReportOutputWriteError(CalcContext& c, int code, int errorRow);

}  // namespace vlt
