// Files by host path, read and written through the engine's host files; what
// went wrong is worded here, naming the file. A partial record at the end is
// left out, as the calculator leaves it out, and its size is handed back so
// that the run can say so.
#include "budget/budget_files.h"

#include <cstring>

#include "calc/engine/host_files.h"

namespace vlt {

namespace {

const char* KindName(FileKind k) {
  return k == FileKind::DataFile ? "a DataFile" : k == FileKind::DataBase ? "a DataBase" : "unrecognized";
}

// Reads a file of the wanted kind through the engine and words what went wrong.
bool ReadRecords(const std::string& path, FileKind want, RecordList& list, double& headerVcc,
                 int64_t& partialBytes, std::string& reason) {
  // The header's voltage and the partial size are handed on only when the read succeeds; after a
  // failure the caller's two variables keep the values they had.
  const HostRead r = ReadHostFile(path, want, list);
  switch (r.end) {
    case HostReadEnd::Read:
      headerVcc = r.assignedVcc;
      partialBytes = r.partialBytes;
      return true;
    case HostReadEnd::TooShort:
      reason = path + ": too short to hold a header (" + std::to_string(r.bytes) + " bytes)";
      return false;
    // The kind found is named beside the one wanted, so a DataBase given where a DataFile is
    // expected reads "PATH: a DataBase file, not a DataFile".
    case HostReadEnd::OtherKind:
      reason = path + ": " + KindName(r.kind) + " file, not " + KindName(want);
      return false;
    // Both leave the switch for the wording below, because here the status, not the end of the
    // read, tells the cause.
    case HostReadEnd::OpenFailed:
    case HostReadEnd::ReadFailed:
      break;
  }
  reason = FileErrorReason(path, r.status);
  return false;
}

}  // namespace

bool ReadDataFile(const std::string& path, BudgetFile& out, std::string& reason) {
  // Set before the read, so the name stands even when the read fails; holdsData is worked out only
  // from a list that was read.
  out.name = path;
  if (!ReadRecords(path, FileKind::DataFile, out.list, out.assignedVcc, out.partialBytes, reason)) return false;
  out.holdsData = ListHoldsData(out.list);
  return true;
}

// The header's voltage is dropped. A caller that passes partialBytes gets it written on failure
// too, as 0.
bool ReadDataBase(const std::string& path, RecordList& out, std::string& reason, int64_t* partialBytes) {
  double unusedVcc = 0;
  int64_t partial = 0;
  const bool read = ReadRecords(path, FileKind::DataBase, out, unusedVcc, partial, reason);
  if (partialBytes != nullptr) *partialBytes = partial;
  return read;
}

std::string PartialRecordWarning(const std::string& path, int64_t bytes) {
  if (bytes == 0) return "";
  return "vlt-budget: warning: " + path + ": ends in " + std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") +
         " of an incomplete record, left out\n";
}

bool ReadTextFile(const std::string& path, std::string& out, std::string& reason, int64_t maxBytes) {
  DosFile f;
  DosStatus rc = HostOpenRead(path, 1, f);
  if (rc == dos::kOk) {
    const int64_t bytes = DosFileBytes(f);
    // Checked before the buffer is sized, so a refused file costs no memory and leaves out as it
    // was. A file of exactly maxBytes passes.
    if (maxBytes >= 0 && bytes > maxBytes) {
      reason = path + ": larger than " + std::to_string(maxBytes) + " bytes";
      return false;
    }
    out.assign(static_cast<size_t>(bytes), '\0');
    constexpr int64_t kChunk = 1 << 20;
    // DosRead takes its count as an int, so the file is read in pieces of at most 1 MiB: 2500000
    // bytes go as 1048576, 1048576 and 402848. An empty file skips the loop and succeeds with an
    // empty text. A failed piece ends the loop with out still at full size, its unread part zeros,
    // so out counts only when true is returned.
    for (int64_t at = 0; at < bytes && rc == dos::kOk; at += kChunk) {
      const int64_t n = bytes - at < kChunk ? bytes - at : kChunk;
      rc = DosRead(f, out.data() + at, static_cast<int>(n));
    }
  }
  if (rc != dos::kOk) reason = FileErrorReason(path, rc);
  return rc == dos::kOk;
}

bool HostPathExists(const std::string& path) {
  DosFile f;
  const int rc = HostOpenRead(path, 1, f);
  // Only the two not-found codes mean absent. Any other failure, such as access denied, counts as
  // something standing there, so a caller does not take the path for free.
  return rc != dos::kFileNotFound && rc != dos::kPathNotFound;
}

std::string FileErrorReason(const std::string& path, const DosStatus& failure) {
  const DosError& e = failure.error();
  // The most exact source wins: the host's errno, then the kind of thing found at the path, and
  // the DOS code only when neither is set.
  if (e.sysErrno != 0) return path + ": " + std::strerror(e.sysErrno);
  if (e.kind != nullptr) return path + ": " + e.kind + ", not a regular file";
  std::string why;
  switch (e.code) {
    case dos::kFileNotFound: why = "no such file"; break;
    case dos::kPathNotFound: why = "no such file (a directory on the way is missing)"; break;
    case dos::kAccessDenied: why = "access denied"; break;
    case dos::kTooManyOpenFiles: why = "too many open files"; break;
    case dos::kNotEnoughMemory: why = "not enough memory to read it"; break;
    case dos::kReadPastEnd: why = "shorter than it was, changed while it was read"; break;
    case dos::kDiskFull: why = "disk full"; break;
    case dos::kSharingViolation: why = "in use by another program, not written"; break;
    case dos::kLockViolation: why = "changed by another program since it was read, not written"; break;
    case dos::kWriteProtected: why = "the file system is read-only"; break;
    case dos::kDriveNotReady: why = "input/output error"; break;
    case dos::kInternalError: why = "internal error: a file call out of order"; break;
    default: why = "error " + std::to_string(e.code); break;
  }
  return path + ": " + why;
}

std::string ReplaceErrorReason(const std::string& path, const DosStatus& failure,
                               const std::string& refusal) {
  // The refusal explains an access-denied failure only; with any other code it is ignored and the
  // status is worded as usual.
  if (failure == dos::kAccessDenied && !refusal.empty()) return path + ": " + refusal + ", not written";
  return FileErrorReason(path, failure);
}

bool WriteDataFile(const std::string& path, const RecordList& list, double vcc, std::string& reason) {
  std::string refusal;
  const DosStatus rc = WriteHostFile(path, list, vcc, &refusal);
  if (rc != dos::kOk) reason = ReplaceErrorReason(path, rc, refusal);
  return rc == dos::kOk;
}

bool ListHoldsData(const RecordList& list) {
  // Only a list whose head is its tail can count as empty, and then only if IsBlank agrees; two or
  // more records are data even when the first is blank.
  return !(list.head == list.tail && IsBlank(list));
}

}  // namespace vlt
