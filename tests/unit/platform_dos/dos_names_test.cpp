// DOS names: expansion to a full name, the current directory on the drive
// that maps it, case-insensitive lookup with the exact spelling first, the
// NAME.EXE rule, and the wall around a mapped drive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

TEST(DosNames, ExpandFoldsDotsDrivesAndSlashes) {
  ScratchDrive s;
  s.MakeDir("work");
  s.MakeDir("d");
  s.dos.hostCwd = s.Host("work");
  s.dos.env["VLT_DRIVE_D"] = s.Host("d");
  const struct { const char* in; const char* out; } cases[] = {
      {"x.dat", "C:\\WORK\\X.DAT"},
      {"..\\x.dat", "C:\\X.DAT"},
      {"..\\..\\..\\x", "C:\\X"},            // never above the root
      {"\\a\\.\\b\\..\\c", "C:\\A\\C"},
      {"c:/dir//name.dat", "C:\\DIR\\NAME.DAT"},
      {"C:name", "C:\\WORK\\NAME"},          // the default drive's current directory
      {"d:name", "D:\\NAME"},                // another drive: from its root
      {"", "C:\\WORK"},
      {".", "C:\\WORK"},
      {"\\", "C:\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(DosExpand(s.dos, c.in), c.out) << c.in;
}

TEST(DosNames, CurrentDirectoryIsWrittenOnTheLongestMappedPrefix) {
  ScratchDrive s;
  s.MakeDir("sub");
  s.MakeDir("sub/Deep");
  s.MakeDir("other");
  struct Case {
    const char* what;
    const char* cDir;  // C: mapping below the scratch root ("-" = unmapped, the host root)
    const char* dDir;  // D: mapping, or nullptr
    const char* cwd;
    std::string expect;
  };
  std::string hostRootForm = "C:";
  for (char c : s.root) hostRootForm += c == '/' ? '\\' : static_cast<char>(std::toupper(c));
  const Case cases[] = {
      {"C: only", "", nullptr, "sub/Deep", "C:\\SUB\\DEEP"},
      {"D: is longer", "", "sub", "sub/Deep", "D:\\DEEP"},
      {"D: root itself", "", "sub", "sub", "D:\\"},
      {"prefix must end at a component", "", "su", "sub", "C:\\SUB"},
      {"no drive holds it", "other", nullptr, "sub", "C:\\"},
      {"C: unmapped is the host root", "-", nullptr, "sub/Deep", hostRootForm + "\\SUB\\DEEP"},
  };
  for (const Case& c : cases) {
    Dos d;
    if (std::string(c.cDir) != "-") d.env["VLT_DRIVE_C"] = s.Host(c.cDir);
    if (c.dDir != nullptr) d.env["VLT_DRIVE_D"] = s.Host(c.dDir);
    d.hostCwd = s.Host(c.cwd);
    EXPECT_EQ(DosCurrentDir(d), c.expect) << c.what;
    EXPECT_EQ(DosDefaultDrive(d), c.expect[0]) << c.what;
  }
}

TEST(DosNames, LookupIgnoresCaseButPrefersTheExactSpelling) {
  ScratchDrive s;
  s.MakeDir("Sub");
  s.MakeDir("Sub/Inner");
  s.Put("Sub/Inner/Data.dat", "mixed");
  s.Put("Sub/Inner/data.dat", "lower");
  s.Put("Sub/Inner/Report", "no extension");
  const struct { const char* in; const char* host; } cases[] = {
      {"sub\\inner\\data.dat", "Sub/Inner/data.dat"},  // exact
      {"SUB\\INNER\\Data.dat", "Sub/Inner/Data.dat"},  // exact
      {"SUB\\INNER\\DATA.DAT", "Sub/Inner/Data.dat"},  // no exact: first folded match
      {"sub/inner/REPORT.", "Sub/Inner/Report"},       // a trailing full stop: no extension
  };
  for (const auto& c : cases) {
    std::string host;
    EXPECT_EQ(DosResolve(s.dos, c.in, host), dos::kOk) << c.in;
    EXPECT_EQ(host, s.Host(c.host)) << c.in;
  }
  std::string host;
  EXPECT_EQ(DosResolve(s.dos, "sub\\inner\\new.dat", host), dos::kFileNotFound);
  EXPECT_EQ(DosResolve(s.dos, "sub\\inner\\new.dat", host, true), dos::kOk);
  EXPECT_EQ(host, s.Host("Sub/Inner/NEW.DAT"));
  EXPECT_EQ(DosResolve(s.dos, "sub\\none\\new.dat", host, true), dos::kPathNotFound);
  // A name of dots only is an ordinary name: "..." never climbs as ".." does.
  EXPECT_EQ(DosResolve(s.dos, "sub\\inner\\...", host, true), dos::kOk);
  EXPECT_EQ(host, s.Host("Sub/Inner/..."));
  EXPECT_EQ(DosResolve(s.dos, "1:X", host), dos::kInvalidDrive);
}

TEST(DosNames, ExeNameFindsTheHostProgramWithoutExtension) {
  ScratchDrive s;
  s.Put("vlt", "calculator");
  s.Put("instal", "master");
  s.Put("install", "clone");
  s.Put("both", "plain");
  s.Put("BOTH.EXE", "exe");
  s.MakeDir("tool");
  const struct { const char* in; int code; const char* host; } cases[] = {
      {"VLT.EXE", dos::kOk, "vlt"},
      {"instal.exe", dos::kOk, "instal"},
      {"INSTALL.EXE", dos::kOk, "install"},
      {"BOTH.EXE", dos::kOk, "BOTH.EXE"},  // a real NAME.EXE wins
      {"TOOL.EXE", dos::kFileNotFound, ""},  // a directory is not a program
      {"VLT.EXE\\X", dos::kPathNotFound, ""},
  };
  for (const auto& c : cases) {
    std::string host;
    EXPECT_EQ(DosResolve(s.dos, c.in, host), c.code) << c.in;
    if (c.code == dos::kOk) {
      EXPECT_EQ(host, s.Host(c.host)) << c.in;
    }
  }
}

TEST(DosNames, NoNameOrLinkLeadsOutOfAMappedDrive) {
  ScratchDrive s;
  s.MakeDir("jail");
  s.MakeDir("jail/in");
  s.MakeDir("secret");
  s.Put("secret/KEY", "outside");
  s.Put("jail/in/OK", "inside");
  ASSERT_EQ(symlink(s.Host("secret").c_str(), s.Host("jail/dirlink").c_str()), 0);
  ASSERT_EQ(symlink(s.Host("secret/KEY").c_str(), s.Host("jail/filelink").c_str()), 0);
  ASSERT_EQ(symlink("in/OK", s.Host("jail/inlink").c_str()), 0);
  s.dos.env["VLT_DRIVE_D"] = s.Host("jail");
  const struct { const char* in; int code; } cases[] = {
      {"D:\\..\\secret\\KEY", dos::kPathNotFound},
      {"D:..\\..\\secret\\key", dos::kPathNotFound},
      {"D:\\dirlink\\KEY", dos::kPathNotFound},
      {"D:\\filelink", dos::kFileNotFound},
      {"D:\\inlink", dos::kOk},
  };
  for (const auto& c : cases) {
    std::string host;
    EXPECT_EQ(DosResolve(s.dos, c.in, host), c.code) << c.in;
  }
  // Creating over a link that points out makes a file inside; the outside one is untouched.
  DosFile f;
  ASSERT_EQ(DosCreate(s.dos, "D:\\filelink", 1, f), dos::kOk);
  ASSERT_EQ(DosWrite(f, "new", 3), dos::kOk);
  ASSERT_EQ(DosClose(f), dos::kOk);
  EXPECT_EQ(s.Get("secret/KEY"), "outside");
  EXPECT_EQ(s.Get("jail/FILELINK"), "new");
  EXPECT_EQ(DosDelete(s.dos, "D:\\dirlink\\KEY"), dos::kPathNotFound);
  EXPECT_TRUE(s.Exists("secret/KEY"));
}

}  // namespace
}  // namespace vlt
