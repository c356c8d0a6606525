// The DOS layer over POSIX. Programs above it speak DOS: names such as
// "C:\DIR\NAME.DAT" or "..\X.DAT", drive numbers (1 = A:), and DOS result
// codes. Drive letters map to host directories through the environment:
//   VLT_DRIVE_<L>=<host dir>        drive L: is that directory
//   VLT_DRIVE_<L>_FREE=<bytes>      free space the drive reports (and enforces on writes)
//   VLT_DRIVE_<L>_READONLY=1        the drive is write-protected (code 150 on create/delete)
//   VLT_DRIVE_<L>_NOTREADY=1        the drive is not ready (code 152)
// An unmapped C: is the host root "/"; unmapped A: and B: are diskette drives
// without a disk (not ready); other unmapped letters are invalid drives.
// Names resolve component by component, case-insensitively (an exact match
// wins); a created file gets the upper-case name as typed. NAME.EXE also
// matches a host file "name" without extension.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/dos_error.h"

namespace vlt {

// DOS result codes.
namespace dos {
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kNotEnoughMemory = 8;
constexpr int kInvalidFormat = 11;
constexpr int kInvalidDrive = 15;
constexpr int kSharingViolation = 32;
// Lock violation: here, a file that was to be replaced only while it was still the one
// read had been changed by another program.
constexpr int kLockViolation = 33;
constexpr int kReadPastEnd = 100;
constexpr int kDiskFull = 101;
constexpr int kWriteProtected = 150;
constexpr int kDriveNotReady = 152;
}  // namespace dos

// A Dos owns the descriptors of its locks and closes them when it ends; it moves but is
// never copied (a second program on the same files is a second Dos, built from the same
// environment). A Dos is not moved while one of its files is being replaced.
struct Dos {
  std::map<std::string, std::string> env;  // the process environment (tests set their own)
  std::string hostCwd;                     // host directory that is the DOS current directory
  std::string programHostPath;             // host path of the running executable
  // Files held locked for writing (DosLockFile): full DOS name -> descriptor of the lock.
  std::map<std::string, int> locks;

  Dos() = default;
  Dos(Dos&& other) noexcept;
  Dos& operator=(Dos&& other) noexcept;
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;
  ~Dos();
  // Another program's Dos on the same environment, directory and executable, without locks.
  Dos Peer() const;
};

// A Dos from the real process environment, working directory and executable.
Dos DosFromProcess(const char* argv0);

// --- Names and drives ---
// Full DOS form of a name: drive, absolute directory, "." and ".." folded, upper case
// ("x.dat" in C:\WORK gives "C:\WORK\X.DAT"). Does not touch the disk.
std::string DosExpand(const Dos& d, const std::string& name);
// Host path of a DOS name; 0, or 2/3 when a component is missing, 15 for an invalid
// drive, 152 when the drive is not ready. With forCreate the last component may be
// missing and is then spelt in upper case as typed.
int DosResolve(const Dos& d, const std::string& name, std::string& host, bool forCreate = false);
// The current directory of the default drive in DOS form, e.g. "C:\WORK\MAIN".
std::string DosCurrentDir(const Dos& d);
// The default drive's letter.
char DosDefaultDrive(const Dos& d);
// Free bytes on drive n (1 = A:, 0 = default), or -1 for an invalid or not ready drive.
int64_t DosDiskFree(const Dos& d, int drive);
// Diskette probe of drive 0 (A:) or 1 (B:): 0 readable and writable, 3 write-protected,
// 128 not ready; -1 for drive numbers of 2 and more. It reads a sector and writes it
// back; without writeBack (a diskette that is only to be read) it only reads, so a
// write-protected diskette answers 0.
int DosProbeDiskette(const Dos& d, int drive, bool writeBack = true);
// The same probe, once more when the first answers 6 (the disk was changed).
int DosProbeDisketteTwice(const Dos& d, int drive, bool writeBack = true);
// The diskette drive a name points at: 0 when "A:" stands anywhere in it (either case),
// else 1 when "B:" does, else -1.
int DisketteOf(const std::string& name);
// The last drive letter DOS knows: the highest mapped letter, at least C.
char DosLastDrive(const Dos& d);
// True when the drive has a device behind it (mapped; it may still be not ready).
bool DosDriveExists(const Dos& d, char letter);
// DOS version as major * 100 + minor (622).
int DosVersion();

// --- Files ---
// An open file of fixed-size records (recSize 1 for a file of bytes). A file opened
// with DosCreate or HostCreate replaces its target (see "Replacing a file" below): it is
// written to a temporary file beside the real target and put in its place by DosClose,
// so a failed write leaves the old file whole.
// Reads and writes go through a user-space buffer (buf holds the file's bytes
// from bufStart on, bufLen of them valid, the file position at bufPos), so
// record-at-a-time access costs no system call per record. Only the DOS layer's own
// files see this state (dosi::StateOf); everyone else holds a DosFile.
// A file as it was read: its real host path (links resolved) and its device, inode,
// size and modification time then. An empty path: no file was read.
struct FileIdentity {
  std::string hostPath;
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNs = 0;
};

class DosFile;

struct DosFileState {
  int fd = -1;
  int recSize = 1;
  bool creating = false;
  bool writable = false;
  DosStatus error;        // first write error, reported again by DosClose
  int64_t quota = -1;     // largest size in bytes the file may reach, -1 = unlimited
  int64_t size = 0;       // current size in bytes
  std::string hostPath;   // the target file
  std::string tempPath;   // the temporary file while creating ("" while it has no name)
  // The entry of Dos::locks that holds the target's lock while creating: the new file
  // takes it over; one taken for the write alone (lockForWrite) goes at close.
  std::map<std::string, int>* lockTable = nullptr;
  std::string lockName;
  bool lockForWrite = false;
  int hostLockFd = -1;    // the target's lock while a file given by host path is replaced
  FileIdentity identity;  // of a file opened for reading
  unsigned perms = 0644;  // permissions a created file gets
  bool stampSet = false;  // DosSetFTime was called: stamp goes on the file at close
  uint32_t stamp = 0;
  bool keepTimes = false;  // these access and modification times go on the file at close
  int64_t accessedNs = 0;
  int64_t modifiedNs = 0;
  std::vector<unsigned char> buf;
  int64_t bufStart = 0;
  size_t bufLen = 0;
  size_t bufPos = 0;
  bool dirty = false;     // buf holds bytes not yet written to the file
  DosFile* later = nullptr;  // takes the file at DosClose, written and synced (ReplaceOptions)
  bool synced = false;       // the new file's bytes are on the disk
  bool directoryLater = false;  // its directory is synced once for several (DosCloseInOrder)
};

namespace dosi {
struct FileAccess;  // the DOS layer's own way to the state (dos_internal.h)
}  // namespace dosi

// A DosFile owns its open file: it moves but is never copied. One destroyed or
// assigned over while still open is abandoned: its descriptor is closed and its
// buffered bytes dropped; a file being created loses its temporary file, and the
// file it would have replaced stays untouched. Only DosClose commits.
class DosFile {
 public:
  DosFile() = default;
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  ~DosFile();
  // Abandons the file now, as above: a file being created is dropped and the file it
  // would have replaced is kept. A later DosClose has nothing to do.
  void Discard();

 private:
  friend struct dosi::FileAccess;
  DosFileState state_;
};

DosStatus DosOpenRead(Dos& d, const std::string& name, int recSize, DosFile& f);
// The same file by host path, for programs that take host paths on their command line:
// no drive mapping, no case folding, the name kept as given. Errors as above (2 missing,
// 3 directory missing, 5 a directory or not readable), each with the path and errno
// (EISDIR for a directory), or for a pipe or a device what it is (DosError::kind).
DosStatus HostOpenRead(const std::string& hostPath, int recSize, DosFile& f);
// The file an open for reading found, as it was then.
FileIdentity DosFileIdentity(const DosFile& f);

// --- Replacing a file ---
// The one way the programs write a file. DosCreate (a DOS name) and HostCreate (a host
// path) begin the replacement of a file, the DosFile's writes stream the new contents,
// DosClose commits them, and Discard (or the DosFile's end) drops them with the old file
// whole. The begin:
//  - resolves symbolic links and writes beside the real target; a link to nothing, a
//    loop of links, a link through the kernel's /proc or out of the name's drive, and
//    anything that is not a regular file (a directory, a pipe, a device) are refused
//    with 5;
//  - takes the target's lock (the one DosLockFile takes) for the time of the write, or
//    goes on under this program's own lock: another program holding it gives 32;
//  - when told, checks that the target is still the file that was read (device, inode,
//    size and modification time), else 33;
//  - removes the temporaries of this program's kind that a killed writer left beside
//    the target (see dos_temporary.cpp), and no other file;
//  - starts the new file without a name (O_TMPFILE) beside the target, with the old
//    file's permissions (0644 for a new one).
// While the new file is written, each finished piece is handed to the disk. DosClose
// syncs it, links it under the target's name (a new file) or under a hidden name that it
// renames over the target (the new file takes the lock along), and syncs the directory.
// A kill leaves nothing but, at worst (between the link and the rename), that hidden
// temporary, which the next replacement of its file removes. Where O_TMPFILE is unavailable (and with
// VLT_NAMED_TEMPORARIES set, which tests use) the temporary has its hidden name from the
// start.
struct ReplaceOptions {
  // Replace the file read here only while it is still as it was read (else 33); a file
  // at another path is replaced as usual.
  const FileIdentity* unchangedSince = nullptr;
  // Gets one line saying why a target was refused ("a symbolic link to nothing").
  std::string* refusal = nullptr;
  // Takes the new file at DosClose, its bytes written and synced but not yet in the
  // target's place (a write error is kept with it): DosClose of `later` then puts it
  // there, and its end drops it with the target whole. Files written side by side are
  // so put in place one after another, in order (DosCloseInOrder).
  DosFile* later = nullptr;
};
DosStatus DosCreate(Dos& d, const std::string& name, int recSize, DosFile& f,
              const ReplaceOptions& o = {});
DosStatus HostCreate(const std::string& hostPath, int recSize, DosFile& f,
               const ReplaceOptions& o = {});
// Gives a file being replaced the host's read, write and run bits of an open file (a
// copy those of its original); a DOS code.
DosStatus DosTakeMode(DosFile& out, const DosFile& from);

// Whether two host paths both exist and are the same file (links followed).
bool HostSameFile(const std::string& a, const std::string& b);
// Read or write n whole records; a short read gives 100 (read past end).
DosStatus DosRead(DosFile& f, void* buf, int n = 1);
DosStatus DosWrite(DosFile& f, const void* buf, int n = 1);
// Reads up to n whole records without copying them: `records` points at `got` (at
// least one) of them inside the file's buffer, valid until the next call on the file.
// 100 (read past end) when no whole record is left.
DosStatus DosReadBuffered(DosFile& f, int n, const unsigned char*& records, int& got);
// Writing without a copy: `space` gets room for `room` (at least one) whole records in
// the file's buffer at the file position; the caller fills some of them and writes the
// first n with DosCommitRecords before any other call on the file. Errors as DosWrite
// (101 when the drive's free space leaves no room for a record).
DosStatus DosRecordRoom(DosFile& f, unsigned char*& space, int& room);
DosStatus DosCommitRecords(DosFile& f, int n);
DosStatus DosSeek(DosFile& f, int64_t record);
bool DosEof(DosFile& f);
int64_t DosFileSize(DosFile& f);  // in whole records
int64_t DosFileBytes(const DosFile& f);  // in bytes, a last partial record included
// The first write error of the file, 0 while there is none.
DosStatus DosFileError(const DosFile& f);
// Packed DOS date and time (date << 16 | time).
DosStatus DosGetFTime(DosFile& f, uint32_t& stamp);
DosStatus DosSetFTime(DosFile& f, uint32_t stamp);
// Close; for a created file commit it (flush and rename), or on any earlier write
// error remove the temporary file and return that error.
DosStatus DosClose(DosFile& f);
// Closes files handed on by their DosClose (ReplaceOptions::later) one after another in
// order, each put in place as its DosClose would, up to the first that fails: returns
// its index (files.size() when none fails) with its failure, and drops the files after
// it, their targets whole. Each directory the files went into is synced once, at the end.
size_t DosCloseInOrder(std::vector<DosFile>& files, DosStatus& failure);
DosStatus DosDelete(Dos& d, const std::string& name);
// Patch by replacement: writes n bytes at a byte offset of an existing file by replacing
// it (as above) with a patched copy, which keeps its permissions, owner, date and time.
// Linux refuses to open a running executable for writing, but it may be replaced. On
// failure the file is untouched and no temporary file is left; a DOS code (100 when the
// bytes would not lie inside the file, 101 when the disk is full).
DosStatus DosPatchFile(Dos& d, const std::string& name, int64_t offset, const void* bytes, size_t n);
// The same patch made from the bytes the file holds there now: under the file's lock,
// the n bytes at offset are read and handed to edit, and what edit leaves in them is
// written, so a change another program patched in meanwhile is seen, not lost.
DosStatus DosPatchFileWith(Dos& d, const std::string& name, int64_t offset, size_t n,
                           const std::function<void(uint8_t* bytes)>& edit);

// --- Sharing and interrupted writes ---
// Takes the advisory lock of an existing file for as long as the program keeps it open
// for writing (flock, which NFS and SMB mounts pass on): 0, 32 (sharing violation) when
// another program holds it, or the DOS code of the failed open. Taking a lock this
// program holds already is 0. A file created over a file locked here takes the lock
// along when it replaces it. A file created over a file that another program holds
// locked is refused with 32.
DosStatus DosLockFile(Dos& d, const std::string& name);
// Lets other programs lock the file again.
void DosUnlockFile(Dos& d, const std::string& name);
// Removes the temporary files of writes not finished, for a program about to end by
// a signal (safe inside a signal handler).
void DosRemoveUnfinishedTemporaries();
// Lets a write past the file size limit (ulimit -f) fail as a full disk (101) instead of
// ending the program: called at start-up (DosFromProcess) and by every open for writing.
void IgnoreFileSizeSignal();

// --- Directories, find-first ---
struct DosFindInfo {
  std::string name;  // DOS name of the entry found
  int64_t size = 0;
  bool isDir = false;
  uint32_t stamp = 0;
};
DosStatus DosFindFirst(const Dos& d, const std::string& name, DosFindInfo& info);
DosStatus DosChDir(Dos& d, const std::string& name);
DosStatus DosMkDir(Dos& d, const std::string& name);

// --- Environment and programs ---
std::string DosGetEnv(const Dos& d, const std::string& name);
// PATH in DOS form, ';'-separated (the host PATH translated).
std::string DosPathVariable(const Dos& d);
// APPEND search path (DOS form, ';'-separated) when set in the environment; else empty.
std::string DosAppendPath(const Dos& d);
// The running program's own path in DOS form.
std::string DosProgramPath(const Dos& d);
// Run a program with a command tail; 0 and its exit code, or a DOS error.
DosStatus DosExec(Dos& d, const std::string& program, const std::string& args, int& exitCode);
// The same with the arguments as separate words: none is split, and a blank or any
// other character in one (a directory's name, say) reaches the program as it stands.
DosStatus DosExecArgs(Dos& d, const std::string& program, std::vector<std::string> args,
                      int& exitCode);

}  // namespace vlt
