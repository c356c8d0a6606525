// Translation of host errno values into DOS result codes. Opening and
// directory calls and writes fail for different reasons, so each has its
// table; anything the tables do not name is access denied. A failure keeps
// its errno and its path beside the code.
#include <sys/stat.h>

#include <cerrno>

#include "platform/dos_internal.h"

namespace vlt::dosi {

int ErrnoToDos(int e) {
  switch (e) {
    case 0: return dos::kOk;
    case ENOENT: return dos::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dos::kPathNotFound;
    case EMFILE:
    case ENFILE: return dos::kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT: return dos::kDiskFull;
    case EROFS: return dos::kWriteProtected;
    case EIO:
    case ENXIO:
    case ENODEV: return dos::kDriveNotReady;
    default: return dos::kAccessDenied;
  }
}

int WriteErrnoToDos(int e) {
  switch (e) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO: return dos::kDiskFull;
    default: return ErrnoToDos(e);
  }
}

const char* KindOf(unsigned mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

DosStatus HostFailure(const std::string& path, int e) {
  return DosStatus::Host(ErrnoToDos(e), path, e);
}

DosStatus WriteFailure(const std::string& path, int e) {
  return DosStatus::Host(WriteErrnoToDos(e), path, e);
}

DosStatus WrongKind(const std::string& path, const char* kind) {
  return DosError{dos::kAccessDenied, path, 0, kind};
}

}  // namespace vlt::dosi
