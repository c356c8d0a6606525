// The outcome of a DOS layer call. A failure is a DosError: the DOS result code
// the programs' boxes show, the host file the call was about and the errno of
// the host call that failed (0 when no host call failed: a name the drive table
// refused, a file of the wrong kind, a full drive quota). A DosStatus carries
// either nothing (success) or one DosError, and stands for its DOS code where an
// int is wanted, so a screen passes it on to its box as the code it always was,
// while a tool of host files (vlt-budget) words the errno.
//
// A call the program should never make (a closed or read-only file written, a
// negative count, a record size of 0, more records committed than there was room
// for) is no DOS error: its code is dos::kInternalError, negative, for which no
// box exists and which a retry loop hands back at once.
#pragma once
#include <string>
#include <utility>

namespace vlt {

namespace dos {
constexpr int kOk = 0;
// A call out of order or with a bad handle: a fault of the program, never shown as a box.
constexpr int kInternalError = -1;
}  // namespace dos

struct DosError {
  int code = dos::kOk;
  std::string hostPath;  // the host file or directory of the failing call; "" when none
  int sysErrno = 0;      // errno of the failing host call; 0 when no host call failed
  // For a failure no errno describes, a short static text of what stood there ("a
  // directory", "a device"); nullptr otherwise.
  const char* kind = nullptr;
};

class DosStatus {
 public:
  DosStatus() = default;
  // A code with nothing more to say (kOk is success).
  DosStatus(int code) { error_.code = code; }  // NOLINT: a code converts
  DosStatus(DosError e) : error_(std::move(e)) {}  // NOLINT: an error converts
  // The failure of a host call on path: its errno and the DOS code it maps to.
  static DosStatus Host(int code, std::string path, int sysErrno) {
    return DosError{code, std::move(path), sysErrno, nullptr};
  }
  // A programming error (see the top of this file).
  static DosStatus Internal() { return dos::kInternalError; }

  // The DOS code, for the boxes and for every caller that compares codes.
  operator int() const { return error_.code; }  // NOLINT: a status is its code
  int code() const { return error_.code; }
  bool ok() const { return error_.code == dos::kOk; }
  bool internal() const { return error_.code == dos::kInternalError; }
  const DosError& error() const { return error_; }

 private:
  DosError error_;
};

}  // namespace vlt
