// Shared by the DOS layer's own files: the drive table read from the
// environment, DOS names split into a drive and components, the walk that
// turns them into host paths, and the errno translation. A drive is a host
// directory (its root, made canonical) with a status (0, 15 invalid, 152 not
// ready), a write-protect flag and an optional free-space figure. A split name
// keeps its components as typed; components taken from the current directory
// keep the host's spelling, so they match exactly.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/dos.h"

namespace vlt::dosi {

// The state behind an open DosFile, which only the DOS layer's own files see.
struct FileAccess {
  static DosFileState& Of(DosFile& f) { return f.state_; }
  static const DosFileState& Of(const DosFile& f) { return f.state_; }
};
inline DosFileState& StateOf(DosFile& f) { return FileAccess::Of(f); }
inline const DosFileState& StateOf(const DosFile& f) { return FileAccess::Of(f); }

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
// A host time in nanoseconds since the epoch.
int64_t Nanoseconds(const struct timespec& t);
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
// True when root is the host path itself or one of its leading directories.
bool HasRoot(const std::string& path, const std::string& root);
// The file a write to a host path replaces, its symbolic links followed: 0 with real set
// (the file need not exist yet); 5 with a reason for a link to nothing, a loop of links,
// a link through /proc or /sys, a path that leaves root (when root is not empty) and
// anything but a regular file; 3 when a directory on the way is missing.
DosStatus RealTarget(const std::string& path, const std::string& root, std::string& real,
               std::string& why);
// Begins the replacement of the file at a host path (see dos.h); d is the program's Dos
// whose locks a DOS name's write goes on under, nullptr for a host path. A DOS code.
DosStatus BeginReplace(Dos* d, const std::string& host, const std::string& root, int recSize,
                 int64_t quota, const ReplaceOptions& o, DosFileState& f);
// Puts a finished replacement in its target's place: sync, link and rename, the lock
// handed over, the directory synced; a DOS code. The descriptor stays with f.
DosStatus FinishReplace(DosFileState& f);
// Syncs a new file's bytes to the disk, so its FinishReplace need not.
DosStatus SyncReplace(DosFileState& f);
// A temporary file of a complete-or-nothing write: fd open for reading and writing and
// locked; path empty while the file has no name (see dos_temporary.cpp).
struct TempFile {
  int fd = -1;
  std::string path;
};
// Starts a temporary file in the directory of target with the given permissions; a DOS code.
DosStatus OpenTemporary(const std::string& target, unsigned perms, TempFile& t);
// Puts the temporary file in the place of target (t.fd stays open); a DOS code. On
// failure no name of it is left.
DosStatus CommitTemporary(TempFile& t, const std::string& target);
// Closes the temporary file and removes any name it has.
void DiscardTemporary(TempFile& t);
// Syncs the directory that holds a host path, so a rename in it is on the disk.
void SyncDirectory(const std::string& host);
// Removes the hidden temporary files of target that this program's kind left behind in
// a run that was killed: only those it can prove are such (see dos_temporary.cpp).
void RemoveStaleTemporaries(const std::string& target);
// Opens a host file and takes its advisory lock without waiting: 0 with fd holding the
// lock (fd -1 when the file system keeps no locks), 32 when another program holds it,
// or the DOS code of the failed open.
DosStatus LockHostFile(const std::string& host, int& fd);
// Before a file at host is replaced: notes in f this program's lock of it for the
// hand-over, or takes its lock for the time of the write (in d's table, so a file of the
// same name written meanwhile by a signal's save finds it as this program's; in f itself
// without a Dos); 32 when another program holds it.
DosStatus LockTarget(Dos* d, const std::string& host, DosFileState& f);
// Lets go of a lock LockTarget took for the write alone.
void DropTargetLock(DosFileState& f);

// DOS code for an errno of an open, create, delete or directory call.
int ErrnoToDos(int e);
// DOS code for an errno of a write, flush or close.
int WriteErrnoToDos(int e);
// The failure of an open, create, delete or directory call on path with errno e.
DosStatus HostFailure(const std::string& path, int e);
// The failure of a write, flush or close of path with errno e.
DosStatus WriteFailure(const std::string& path, int e);
// What stands at a path that is not a regular file (its st_mode), for a refusal.
const char* KindOf(unsigned mode);
// A file at path that is not of the kind wanted: code 5, with what stands there.
DosStatus WrongKind(const std::string& path, const char* kind);

}  // namespace vlt::dosi
