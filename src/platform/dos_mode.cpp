// The host's run bit, which DOS has no word for: a program file the
// programs write (the installer's clone) is made runnable by whoever may
// read it.
#include <sys/stat.h>

#include <cerrno>

#include "platform/dos_internal.h"

namespace vlt {

int DosMakeRunnable(Dos& d, const std::string& name) {
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, true, false, dr, host);
  if (r != dos::kOk) return r;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return dosi::ErrnoToDos(errno);
  const mode_t mode = (st.st_mode & 07777) | ((st.st_mode & 0444) >> 2);
  return chmod(host.c_str(), mode) == 0 ? dos::kOk : dosi::ErrnoToDos(errno);
}

}  // namespace vlt
