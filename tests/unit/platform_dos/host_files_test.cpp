// Files by host path: the name kept as given, the same complete-or-nothing
// replacement as a DOS create, the codes of a missing file or directory, and
// two paths told apart from two spellings of one file.
#include <gtest/gtest.h>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

TEST(HostFiles, ACreatedFileKeepsItsNameAndReplacesTheOldOneOnlyWhenComplete) {
  ScratchDrive s;
  s.Put("budget.json", "old");
  DosFile f;
  ASSERT_EQ(HostCreate(s.Host("budget.json"), 1, f), dos::kOk);
  ASSERT_EQ(DosWrite(f, "new!", 4), dos::kOk);
  EXPECT_EQ(s.Get("budget.json"), "old");  // untouched until the close
  ASSERT_EQ(DosClose(f), dos::kOk);
  EXPECT_EQ(s.Get("budget.json"), "new!");
  EXPECT_FALSE(s.Exists("BUDGET.JSON"));
  {
    DosFile abandoned;
    ASSERT_EQ(HostCreate(s.Host("budget.json"), 1, abandoned), dos::kOk);
    ASSERT_EQ(DosWrite(abandoned, "lost", 4), dos::kOk);
  }  // never closed: the old file stays and no temporary file is left
  EXPECT_EQ(s.Get("budget.json"), "new!");
  EXPECT_EQ(s.HiddenEntries(), 0);

  DosFile r;
  ASSERT_EQ(HostOpenRead(s.Host("budget.json"), 1, r), dos::kOk);
  char buf[4];
  ASSERT_EQ(DosRead(r, buf, 4), dos::kOk);
  EXPECT_EQ(std::string(buf, 4), "new!");
}

TEST(HostFiles, MissingFilesDirectoriesAndSpellingsOfOneFile) {
  ScratchDrive s;
  s.Put("a.dat", "x");
  DosFile f;
  EXPECT_EQ(HostOpenRead(s.Host("A.DAT"), 1, f), dos::kFileNotFound);  // no case folding
  EXPECT_EQ(HostOpenRead(s.Host("none/a.dat"), 1, f), dos::kFileNotFound);
  EXPECT_EQ(HostOpenRead(s.root, 1, f), dos::kAccessDenied);
  EXPECT_NE(HostCreate(s.Host("none/out.txt"), 1, f), dos::kOk);
  EXPECT_EQ(HostCreate(s.root + "/", 1, f), dos::kAccessDenied);
  s.MakeDir("sub");
  EXPECT_TRUE(HostSameFile(s.Host("a.dat"), s.Host("sub/../a.dat")));
  EXPECT_FALSE(HostSameFile(s.Host("a.dat"), s.Host("b.dat")));  // b.dat does not exist
  s.Put("b.dat", "x");
  EXPECT_FALSE(HostSameFile(s.Host("a.dat"), s.Host("b.dat")));
}

}  // namespace
}  // namespace vlt
