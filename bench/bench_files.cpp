// Scratch directory, generated DataFiles and the operations under test.
#include "bench_files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "calc/records/calculations.h"

// Makes a temporary host directory, fills it with DataFiles on demand, and reads, writes, sums,
// copies and syncs them, partly through child processes that inherit environ. The directory comes
// into being on the first TheScratch() call, and the DOS calls and the host paths both lead into
// it. Results come back as DOS codes, booleans or sentinel values, so callers can time an
// operation first and check it afterwards.
extern char** environ;

namespace vlt::bench {

Scratch::Scratch() {
  const char* tmp = std::getenv("TMPDIR");
  // An unset or an empty TMPDIR falls back to /tmp.
  std::string pattern = tmp != nullptr && *tmp ? tmp : "/tmp";
  pattern.append("/vlt-bench-XXXXXX");
  // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated buffer; dir is
  // then taken from the changed text.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  dir = buf.data();
  dos.env["VLT_DRIVE_C"] = dir;
  dos.hostCwd = dir;
}

Scratch::~Scratch() {
  std::error_code ec;
  // With ec passed, a failed removal is reported there instead of throwing out of the destructor.
  std::filesystem::remove_all(dir, ec);
}

Scratch& TheScratch() {
  // Built on first use and destroyed at normal exit, including std::exit, which removes the
  // directory.
  static Scratch s;
  return s;
}

std::string HostPath(const std::string& dosName) { return TheScratch().dir + "/" + dosName; }

// Writes a DataFile of n varied records straight to the host file.
static void Generate(const std::string& host, int64_t n) {
  FILE* out = std::fopen(host.c_str(), "wb");
  if (out == nullptr) {
    std::perror(host.c_str());
    std::exit(1);
  }
  uint8_t header[kDataFileRecordSize];
  MakeHeader(FileKind::DataFile, 5, header);
  std::fwrite(header, 1, sizeof header, out);
  static const char* kParts[] = {"SN74LS00", "SN74HC00", "CD4011BC", "NE555", "LM358"};
  for (int64_t i = 0; i < n; ++i) {
    RecordNode r;
    // Runs from 1 to 32767 and then starts at 1 again, so the value stays within int16_t: i =
    // 32766 gives 32767, i = 32767 gives 1.
    SetItemNumber(r, static_cast<int16_t>(i % 32767 + 1));
    SetPartNumber(r, kParts[i % 5]);
    SetManufacturer(r, "TI");
    SetQuantity(r, static_cast<int16_t>(i % 7 + 1));
    SetMaxVcc(r, FileKind::DataFile, 7);
    SetAssignedVcc(r, 5);
    // The cycles of 5, 7, 13 and 11 share no factor, so a combination of values recurs only after
    // 5005 records.
    SetTypIcc(r, FileKind::DataFile, 0.5 + (i % 13) * 0.25);
    SetMaxIcc(r, FileKind::DataFile, 1.0 + (i % 11) * 0.5);
    SetPins(r, FileKind::DataFile, 14);
    std::fwrite(r.bytes, 1, kDataFileRecordSize, out);
  }
  std::fclose(out);
}

std::string DataFileOf(int64_t n) {
  std::string name = std::to_string(n);
  name.insert(0, 1, 'R').append(".DAT");
  std::string host = HostPath(name);
  // The file's existence marks it as done: R1000.DAT is generated once and later calls with 1000
  // reuse it.
  if (!std::filesystem::exists(host)) Generate(host, n);
  return name;
}

int ReadDataFile(const std::string& name, RecordList& list) {
  DosFile f;
  int rc = DosOpenRead(TheScratch().dos, name, kDataFileRecordSize, f);
  if (rc != dos::kOk) return rc;
  uint8_t header[kDataFileRecordSize];
  // The header fills one record-sized block, so reading it first leaves the file at the first
  // record for ReadList.
  rc = DosRead(f, header);
  if (rc == dos::kOk) rc = ReadList(f, list);
  DosClose(f);
  return rc;
}

int WriteDataFile(const std::string& name, const RecordList& list) {
  DosFile f;
  int rc = DosCreate(TheScratch().dos, name, kDataFileRecordSize, f);
  return rc != dos::kOk ? rc : WriteList(f, list, 5).code();
}

void Keep(int& rc, int code) {
  // Successive codes kOk, 5, 2 leave rc at 5, so a caller can check once after many runs.
  if (rc == dos::kOk) rc = code;
}

void SyncScratch() {
  int fd = open(TheScratch().dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  // Any descriptor on the file system selects it for syncfs; the directory's own will do.
  syncfs(fd);
  close(fd);
}

double SumList(const RecordList& list) {
  ProcessingState p;
  ClearProcessingSums(p);
  AddFileSums(p, Slot::First, list, 5);
  ComputeSingleResults(p, Slot::First, 5);
  return p.shownCalCurrent;
}

bool CopyWithCp(const std::string& from, const std::string& to) {
  const char* argv[] = {"cp", from.c_str(), to.c_str(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "cp", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
    return false;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit status, so WIFEXITED is tested first.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

// Starts argv with standard output to outFd (or /dev/null) and errors to /dev/null;
// waits for it and fills use. False when it could not start or did not exit with 0.
bool RunWaiting(const std::vector<std::string>& args, int outFd, rusage& use) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&files, outFd, 1);
  else posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // The parent's copy of the write end must go, or the read loop in OutputOf would never see end
  // of file. The descriptor is closed even when the start failed, so callers must not close it
  // again.
  if (outFd >= 0) close(outFd);
  int status = 0;
  // A failed start leaves no child, so wait4 is skipped; it is used because it also gives that
  // child's resource usage.
  return rc == 0 && wait4(pid, &status, 0, &use) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

double PeakResidentOf(const std::vector<std::string>& argv) {
  rusage use{};
  // Linux gives ru_maxrss in units of 1024 bytes: 2048 becomes 2097152.
  return RunWaiting(argv, -1, use) ? static_cast<double>(use.ru_maxrss) * 1024 : -1;
}

std::string OutputOf(const std::vector<std::string>& argv) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  std::string out;
  rusage use{};
  // The output is a line: it fits the pipe, so it is read once the process has ended.
  const bool ran = RunWaiting(argv, fds[1], use);
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  // Output of a run that failed partway is dropped.
  return ran ? out : "";
}

bool SyncFile(const std::string& host) {
  int fd = open(host.c_str(), O_RDONLY);
  if (fd < 0) return false;
  bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

}  // namespace vlt::bench
