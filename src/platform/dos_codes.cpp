// Translation of host errno values into DOS result codes. Opening and
// directory calls and writes fail for different reasons, so each has its
// table; anything the tables do not name is access denied.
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

}  // namespace vlt::dosi
