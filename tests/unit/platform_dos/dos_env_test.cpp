// The environment: PATH in DOS form, APPEND, the program's own path, and the
// Dos taken from the real process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

// Checks how host paths and environment values appear to DOS code, using a scratch drive, a Dos
// without drive mappings and one filled from the running process.
TEST(DosEnv, PathIsTranslatedAndEntriesOutsideEveryDriveDropped) {
  ScratchDrive s;
  s.MakeDir("bin");
  s.MakeDir("d");
  s.MakeDir("d/tools");
  s.dos.env["VLT_DRIVE_D"] = s.Host("d");
  // D: lies inside C:'s directory, and its entry must come out under D:, the closer match. The
  // empty entry means the current directory, here C:\, and the relative bin is resolved from
  // there.
  s.dos.env["PATH"] = "/usr/bin:" + s.Host("bin") + ":" + s.Host("d/tools") + "::bin";
  EXPECT_EQ(DosPathVariable(s.dos), "C:\\BIN;D:\\TOOLS;C:\\;C:\\BIN");

  Dos hostRoot;  // C: unmapped: everything is on C:
  hostRoot.hostCwd = "/";
  hostRoot.env["PATH"] = "/usr/local/bin:/bin";
  EXPECT_EQ(DosPathVariable(hostRoot), "C:\\USR\\LOCAL\\BIN;C:\\BIN");
}

TEST(DosEnv, AppendComspecAndProgramPath) {
  ScratchDrive s;
  EXPECT_EQ(DosAppendPath(s.dos), "");
  s.dos.env["APPEND"] = "C:\\DATA;D:\\LIB";
  EXPECT_EQ(DosAppendPath(s.dos), "C:\\DATA;D:\\LIB");
  s.dos.env["COMSPEC"] = "/bin/sh";
  EXPECT_EQ(DosGetEnv(s.dos, "comspec"), "/bin/sh");
  EXPECT_EQ(DosGetEnv(s.dos, "NOSUCH"), "");
  // Nothing exists at this path; the translation works on the name alone.
  s.dos.programHostPath = s.Host("bin/vlt");
  EXPECT_EQ(DosProgramPath(s.dos), "C:\\BIN\\VLT");
  s.dos.programHostPath = "/usr/bin/vlt";  // outside the only drive
  EXPECT_EQ(DosProgramPath(s.dos), "");
}

TEST(DosEnv, FromProcessTakesEnvironmentDirectoryAndExecutable) {
  Dos d = DosFromProcess("unit_platform_dos");
  char cwd[PATH_MAX], exe[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The expected path has its links resolved, and the bare name passed above must not be what is
  // stored.
  ASSERT_NE(realpath("/proc/self/exe", exe), nullptr);
  EXPECT_EQ(d.hostCwd, cwd);
  EXPECT_EQ(d.programHostPath, exe);
  const char* path = std::getenv("PATH");
  EXPECT_EQ(DosGetEnv(d, "PATH"), path != nullptr ? path : "");
}

}  // namespace
}  // namespace vlt
