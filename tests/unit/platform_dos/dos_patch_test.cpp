// Patching a file by rename: the bytes land at their offset, the file keeps
// its mode, date and time, a running executable can be patched, and every
// failure leaves the old file as it was with no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "dos_fixture.h"
#include "platform/dos.h"

extern char** environ;

namespace vlt {
namespace {

using test::ScratchDrive;

struct stat StatOf(const std::string& host) {
  struct stat st {};
  stat(host.c_str(), &st);
  return st;
}

// Gives a file an old modification time with a fraction of a second.
void SetOldTime(const std::string& host) {
  const struct timespec times[2] = {{1000000000, 250000000}, {1100000000, 123456789}};
  utimensat(AT_FDCWD, host.c_str(), times, 0);
}

TEST(DosPatch, BytesLandAtTheOffsetAndModeDateAndTimeStay) {
  ScratchDrive s;
  s.Put("PROG", std::string(5000, 'x'));
  chmod(s.Host("PROG").c_str(), 0751);
  SetOldTime(s.Host("PROG"));
  ASSERT_EQ(DosPatchFile(s.dos, "C:\\PROG.EXE", 4990, "0123456789", 10), dos::kOk);

  EXPECT_EQ(s.Get("PROG"), std::string(4990, 'x') + "0123456789");
  const struct stat st = StatOf(s.Host("PROG"));
  EXPECT_EQ(st.st_mode & 07777, 0751u);
  EXPECT_EQ(st.st_mtim.tv_sec, 1100000000);
  EXPECT_EQ(st.st_mtim.tv_nsec, 123456789);
  EXPECT_EQ(s.HiddenEntries(), 0);
}

TEST(DosPatch, ARunningExecutableIsReplacedWhileItRuns) {
  ScratchDrive s;
  std::filesystem::copy_file("/bin/sleep", s.Host("sleeper"));
  chmod(s.Host("sleeper").c_str(), 0755);
  const std::string host = s.Host("sleeper");
  char* args[] = {const_cast<char*>(host.c_str()), const_cast<char*>("30"), nullptr};
  pid_t pid;
  ASSERT_EQ(posix_spawn(&pid, host.c_str(), nullptr, nullptr, args, environ), 0);
  usleep(100000);
  // Writing in place is what Linux refuses.
  int fd = open(host.c_str(), O_RDWR);
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(errno, ETXTBSY);

  const int64_t size = StatOf(host).st_size;
  EXPECT_EQ(DosPatchFile(s.dos, "SLEEPER", size - 4, "TAIL", 4), dos::kOk);
  EXPECT_EQ(s.Get("sleeper").substr(static_cast<size_t>(size - 4)), "TAIL");
  EXPECT_EQ(kill(pid, 0), 0) << "the running program goes on";
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

TEST(DosPatch, FailuresLeaveTheFileUntouched) {
  struct Case {
    const char* what;
    const char* name;
    int64_t offset;
    const char* env;  // an extra variable set to 1, or null
    int code;
  };
  const Case cases[] = {
      {"past the end", "PROG", 96, nullptr, dos::kReadPastEnd},
      {"negative offset", "PROG", -1, nullptr, dos::kReadPastEnd},
      {"write-protected drive", "PROG", 0, "VLT_DRIVE_C_READONLY", dos::kWriteProtected},
      {"drive not ready", "PROG", 0, "VLT_DRIVE_C_NOTREADY", dos::kDriveNotReady},
      {"missing file", "NONE", 0, nullptr, dos::kFileNotFound},
      {"a directory", "SUB", 0, nullptr, dos::kAccessDenied},
  };
  for (const Case& k : cases) {
    ScratchDrive s;
    s.Put("PROG", std::string(100, 'x'));
    s.MakeDir("SUB");
    SetOldTime(s.Host("PROG"));
    if (k.env != nullptr) s.dos.env[k.env] = "1";
    EXPECT_EQ(DosPatchFile(s.dos, k.name, k.offset, "12345", 5), k.code) << k.what;
    EXPECT_EQ(s.Get("PROG"), std::string(100, 'x')) << k.what;
    EXPECT_EQ(StatOf(s.Host("PROG")).st_mtim.tv_nsec, 123456789) << k.what;
    EXPECT_EQ(s.HiddenEntries(), 0) << k.what;
  }
}

}  // namespace
}  // namespace vlt
