// Names that resolve to something other than a regular file: a named pipe with
// no writer would hold a blocking open() for ever, so opening one must come
// back at once with "access denied", for reading and for replacing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

// Runs the open in a child process so that a regression hangs the child, not the test;
// the DOS code, or -1 when the child did not finish within a few seconds.
int OpenInChild(Dos& d, const std::string& name, bool write) {
  pid_t pid = fork();
  if (pid == 0) {
    DosFile f;
    int rc = write ? DosCreate(d, name, 65, f) : DosOpenRead(d, name, 65, f);
    _exit(rc);
  }
  for (int i = 0; i < 500; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

TEST(DosSpecialFiles, ANamedPipeIsRefusedWithoutBlocking) {
  ScratchDrive s;
  ASSERT_EQ(0, mkfifo(s.Host("PIPE.DAT").c_str(), 0644));
  EXPECT_EQ(dos::kAccessDenied, OpenInChild(s.dos, "PIPE.DAT", false));
  EXPECT_EQ(dos::kAccessDenied, OpenInChild(s.dos, "PIPE.DAT", true));
}

}  // namespace
}  // namespace vlt
