// The host's permission bits, which DOS has no word for: a file the programs
// copy (a package file, the installer's clone) gets the read, write and run
// bits of the file it was copied from, so an installed program still runs.
#include <sys/stat.h>

#include <cerrno>

#include "platform/dos_internal.h"

namespace vlt {

DosStatus DosTakeMode(DosFile& out, const DosFile& from) {
  DosFileState& o = dosi::StateOf(out);
  const DosFileState& in = dosi::StateOf(from);
  if (!o.creating || o.fd < 0 || in.fd < 0) return DosStatus::Internal();
  struct stat st;
  if (fstat(in.fd, &st) != 0) return dosi::HostFailure(in.hostPath, errno);
  o.perms = st.st_mode & 0777;
  if (fchmod(o.fd, o.perms) != 0) return dosi::HostFailure(o.hostPath, errno);
  return dos::kOk;
}

}  // namespace vlt
