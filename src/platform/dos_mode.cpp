// The host's permission bits, which DOS has no word for: a file the programs
// copy (a package file, the installer's clone) gets the read, write and run
// bits of the file it was copied from, so an installed program still runs.
#include <sys/stat.h>

#include <cerrno>

#include "platform/dos_internal.h"

namespace vlt {

int DosTakeMode(DosFile& out, const DosFile& from) {
  DosFileState& o = dosi::StateOf(out);
  const DosFileState& in = dosi::StateOf(from);
  if (!o.creating || o.fd < 0 || in.fd < 0) return dos::kAccessDenied;
  struct stat st;
  if (fstat(in.fd, &st) != 0) return dosi::ErrnoToDos(errno);
  o.perms = st.st_mode & 0777;
  return fchmod(o.fd, o.perms) == 0 ? dos::kOk : dosi::ErrnoToDos(errno);
}

}  // namespace vlt
