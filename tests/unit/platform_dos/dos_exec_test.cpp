// Running programs: exit codes, arguments split on blanks, the command
// interpreter's "/C", and names that must not be read by a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

// A script that writes its arguments and $MARK to out.txt in its working directory.
void PutScript(const ScratchDrive& s, const std::string& rel, int exitCode) {
  s.Put(rel, "#!/bin/sh\necho \"$# $* $MARK\" > out.txt\nexit " + std::to_string(exitCode) + "\n");
  chmod(s.Host(rel).c_str(), 0755);
}

TEST(DosExec, ProgramRunsInTheCurrentDirectoryWithItsArgumentsAndExitCode) {
  ScratchDrive s;
  s.MakeDir("bin");
  s.MakeDir("work");
  PutScript(s, "bin/run", 7);
  s.dos.env["MARK"] = "m1";
  s.dos.hostCwd = s.Host("work");
  int code = -1;
  ASSERT_EQ(DosExec(s.dos, "\\BIN\\RUN.EXE", "  a   b ", code), dos::kOk);
  EXPECT_EQ(code, 7);
  EXPECT_EQ(s.Get("work/out.txt"), "2 a b m1\n");
}

TEST(DosExec, InterpreterRunsTheCommandOfSlashC) {
  ScratchDrive s;
  s.MakeDir("$(date>PWNED)");
  PutScript(s, "$(date>PWNED)/pkg", 3);
  int code = -1;
  ASSERT_EQ(DosExec(s.dos, "/bin/sh", "/C C:\\$(DATE>PWNED)\\PKG.EXE -o", code), dos::kOk);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(s.Get("out.txt"), "1 -o \n");
  EXPECT_FALSE(s.Exists("PWNED"));  // the name was not read by the shell

  s.dos.env["COMSPEC"] = "/bin/sh";
  ASSERT_EQ(DosExec(s.dos, "/bin/sh", "/c NOSUCH.EXE", code), dos::kOk);
  EXPECT_EQ(code, 127);  // the interpreter ran and did not find it
}

TEST(DosExec, FailuresToStartAreDosCodes) {
  ScratchDrive s;
  s.Put("plain", "not a program");
  chmod(s.Host("plain").c_str(), 0644);
  s.Put("junk", "\x7f" "ELF garbage");
  chmod(s.Host("junk").c_str(), 0755);
  s.dos.env["COMSPEC"] = "/no/such/sh";
  const struct { const char* program; int code; } cases[] = {
      {"MISSING.EXE", dos::kFileNotFound},
      {"NODIR\\RUN.EXE", dos::kPathNotFound},
      {"PLAIN.EXE", dos::kAccessDenied},
      {"JUNK.EXE", dos::kInvalidFormat},
      {"/no/such/sh", dos::kFileNotFound},  // COMSPEC names no program
  };
  for (const auto& c : cases) {
    int code = -1;
    EXPECT_EQ(DosExec(s.dos, c.program, "/C X", code), c.code) << c.program;
  }
}

}  // namespace
}  // namespace vlt
