// Directories: find-first of one named entry (existence, size, directory,
// stamp; wildcards are not looked for), change of the current directory (the
// Dos's host directory; the process keeps its own) and making a directory.
#include <sys/stat.h>

#include <cerrno>

#include "platform/dos_internal.h"

namespace vlt {

DosStatus DosFindFirst(const Dos& d, const std::string& name, DosFindInfo& info) {
  info = DosFindInfo{};
  dosi::DosName n;
  int r = dosi::SplitName(d, name, n);
  if (r != dos::kOk) return r;
  std::string host;
  r = dosi::ResolveName(d, n, host, false);
  if (r != dos::kOk) return r;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return dosi::HostFailure(host, errno);
  if (!n.parts.empty()) {
    // The entry's DOS name: as asked for (the lookup ignores case), "NAME." being "NAME".
    info.name = dosi::Upper(n.parts.back());
    if (info.name.size() > 1 && info.name.back() == '.' &&
        info.name.find_first_not_of('.') != std::string::npos)
      info.name.pop_back();
  }
  info.size = S_ISDIR(st.st_mode) ? 0 : st.st_size;
  info.isDir = S_ISDIR(st.st_mode);
  info.stamp = dosi::StampOfTime(st.st_mtime);
  return dos::kOk;
}

DosStatus DosChDir(Dos& d, const std::string& name) {
  std::string host;
  int r = DosResolve(d, name, host);
  if (r == dos::kFileNotFound) return dos::kPathNotFound;
  if (r != dos::kOk) return r;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return DosStatus::Host(dos::kPathNotFound, host, errno);
  if (!S_ISDIR(st.st_mode)) return DosStatus::Host(dos::kPathNotFound, host, ENOTDIR);
  d.hostCwd = host;
  return dos::kOk;
}

DosStatus DosMkDir(Dos& d, const std::string& name) {
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, true, true, dr, host);
  if (r != dos::kOk) return r;
  if (host == dr.root) return DosStatus::Host(dos::kAccessDenied, host, EEXIST);
  struct stat st;
  if (lstat(host.c_str(), &st) == 0) return DosStatus::Host(dos::kAccessDenied, host, EEXIST);
  if (mkdir(host.c_str(), 0777) != 0) return dosi::HostFailure(host, errno);
  return dos::kOk;
}

}  // namespace vlt
