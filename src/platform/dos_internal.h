// Shared by the DOS layer's own files: the drive table read from the
// environment, DOS names split into a drive and components, the walk that
// turns them into host paths, and the errno translation. A drive is a host
// directory (its root, made canonical) with a status (0, 15 invalid, 152 not
// ready), a write-protect flag and an optional free-space figure. A split name
// keeps its components as typed; components taken from the current directory
// keep the host's spelling, so they match exactly.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos.h"

namespace vlt::dosi {

struct Drive {
  char letter = 'C';
  int status = dos::kInvalidDrive;  // 0 usable, 15 invalid, 152 not ready
  bool mapped = false;              // named by VLT_DRIVE_<L> (or C: as the host root)
  std::string root;                 // canonical host directory of the drive's root
  bool readOnly = false;
  int64_t freeLimit = -1;           // VLT_DRIVE_<L>_FREE, -1 when not set
};

struct DosName {
  char drive = 'C';
  std::vector<std::string> parts;  // components below the drive's root
};

// The value of an environment entry, or "" when it is not set.
std::string EnvValue(const Dos& d, const std::string& key);
// The drive with letter L (upper case) as the environment describes it.
Drive DriveInfo(const Dos& d, char letter);
// The drive and components of the current directory.
DosName CurrentPlace(const Dos& d);
// A DOS name split into drive and folded components; 0 or 15 for a bad drive letter.
int SplitName(const Dos& d, const std::string& name, DosName& out);
// Host path of a DOS name with its drive: the codes of DosResolve, and 150 when forWrite
// and the drive is write-protected.
int LocateName(const Dos& d, const std::string& name, bool forWrite, bool forCreate, Drive& dr,
               std::string& host);
// Host path of a split name inside its drive (see DosResolve for the codes).
int ResolveName(const Dos& d, const DosName& n, std::string& host, bool forCreate);
// A split name in DOS form: "C:\DIR\NAME.DAT", upper case ("C:\" for the root).
std::string FormatName(const DosName& n);
// A host path in DOS form on the drive that maps the longest prefix of it; "" when none does.
std::string HostToDos(const Dos& d, const std::string& host);
// Packed DOS date and time of a host time (local time; clamped to 1980..2107).
uint32_t StampOfTime(int64_t t);
// Puts a packed DOS date and time on an open file as its modification time; a DOS code.
int ApplyStamp(int fd, uint32_t stamp);
// The pieces of text between separator characters, empty pieces dropped.
std::vector<std::string> SplitAt(const std::string& s, const char* seps);
// ASCII upper case.
std::string Upper(std::string s);
// Lexically cleaned absolute host path ("." and ".." folded, no double slashes).
std::string CleanHostPath(const std::string& path);
// DOS code for an errno of an open, create, delete or directory call.
int ErrnoToDos(int e);
// DOS code for an errno of a write, flush or close.
int WriteErrnoToDos(int e);

}  // namespace vlt::dosi
