// The host's permission bits, which DOS has no word for: a file the programs
// copy (a package file, the installer's clone) gets the read, write and run
// bits of the file it was copied from, so an installed program still runs.
#include <sys/stat.h>

#include <cerrno>

#include "platform/dos_internal.h"

namespace vlt {

int DosCopyMode(Dos& d, const std::string& from, const std::string& to) {
  std::string fromHost, toHost;
  int r = DosResolve(d, from, fromHost);
  if (r != dos::kOk) return r;
  dosi::Drive dr;
  r = dosi::LocateName(d, to, true, false, dr, toHost);
  if (r != dos::kOk) return r;
  struct stat st;
  if (stat(fromHost.c_str(), &st) != 0) return dosi::ErrnoToDos(errno);
  return chmod(toHost.c_str(), st.st_mode & 0777) == 0 ? dos::kOk : dosi::ErrnoToDos(errno);
}

}  // namespace vlt
