// Reading and writing the files vlt-budget is given, by host path, through the
// engine's host files (calc/engine/host_files.h). A failure comes back as the
// one line of its reason, naming the file.
#pragma once
#include <cstdint>
#include <string>

#include "budget/budget_context.h"

namespace vlt {

// Reads a DataFile: its header must carry the DataFile signature. False with a reason.
bool ReadDataFile(const std::string& path, BudgetFile& out, std::string& reason);
// Reads a DataBase: its header must carry the DataBase signature. A file of no bytes is an
// empty DataBase, as the calculator takes it. False with a reason. partialBytes, when
// given, gets the bytes of a partial last record, which are left out.
bool ReadDataBase(const std::string& path, RecordList& out, std::string& reason,
                  int64_t* partialBytes = nullptr);
// The line on standard error for a file whose partial last record of `bytes` was left
// out (a file written from the list would not hold it); "" for 0 bytes.
std::string PartialRecordWarning(const std::string& path, int64_t bytes);
// The whole of a file of bytes; one larger than maxBytes (when not negative) is refused
// before it is read. False with a reason.
bool ReadTextFile(const std::string& path, std::string& out, std::string& reason, int64_t maxBytes = -1);
// Whether anything, a file or a directory, stands at the host path.
bool HostPathExists(const std::string& path);
// "PATH: why" for an open, read, create or write of a host file that failed: what the
// host's errno says ("No such file or directory", "Permission denied") when a host call
// failed, what stands there when it is no regular file ("a device"), else what the
// DOS code means.
std::string FileErrorReason(const std::string& path, const DosStatus& failure);
// The same for a file that could not be replaced, with the refusal HostCreate gave.
std::string ReplaceErrorReason(const std::string& path, const DosStatus& failure,
                               const std::string& refusal);
// Writes the list as a DataFile of that ASSIGNED Vcc at a host path, replacing what is
// there as every file is replaced. False with a reason.
bool WriteDataFile(const std::string& path, const RecordList& list, double vcc, std::string& reason);
// The records of a list that vlt-budget lists: none for a file that holds only its
// header or the BlankRecord written from an empty list.
bool ListHoldsData(const RecordList& list);

}  // namespace vlt
