// The master's Author Access menu: burning the file list and the ZIP name from
// INSTAL.DAT into the installer's own file, a bad INSTAL.DAT line reported with
// nothing burned, the Configuration Menu and the hot-key burned when left, and
// the clone F7 writes, which then installs the package.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "install/installer.h"
#include "support/install_harness.h"

namespace vlt::test {
namespace {

constexpr uint8_t kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67;
constexpr uint8_t kEsc = 27, kEnter = 13;

// The package block inside an executable file (found by its marker).
ins::PackageBlockBytes BlockInFile(const std::string& path) {
  const std::string bytes = InstallHarness::ReadHost(path);
  const ins::PackageBlockBytes built = ins::LoadedPackageBlock();
  const std::string marker(built.begin(), built.begin() + 11);
  const size_t at = bytes.find(marker);
  if (at == std::string::npos || at + ins::kPackageBlockSize > bytes.size()) {
    ADD_FAILURE() << "no block in " << path;
    return {};
  }
  return ins::PackageBlockBytes(bytes.begin() + static_cast<long>(at),
                                bytes.begin() + static_cast<long>(at) + ins::kPackageBlockSize);
}

// Leaves the author menu and aborts at the start window.
void LeaveAndAbort(HeadlessConsole& con) {
  con.Key(kEsc);
  con.Key(kEsc);
  con.Key(kEsc);
}

const char kInstalDat[] =
    "; the test package\r\n"
    "NAME=Circuit Tools\r\n"
    "SUBTITLE=Supply current calculator for designs\r\n"
    "DIRECTORY=TOOLS\r\n"
    "KEYS=CD \\TOOLS\r\n"
    "FILE=ONE.TXT\r\n"
    "FILE=two.txt\r\n"
    "ZIP=TOOLS.EXE\r\n";

TEST(AuthorMode, F3BurnsTheFileListOfInstalDatIntoTheOwnFile) {
  InstallHarness h(TestPackage({}, true));
  InstallHarness::WriteHost(h.SourceDir() + "/INSTAL.DAT", kInstalDat);
  const std::string own = h.SourceDir() + "/instal";
  struct stat before;
  stat(own.c_str(), &before);
  h.con.snapshotOnRead = true;
  h.con.Ext(kF9);
  h.con.Ext(kF3);
  LeaveAndAbort(h.con);
  EXPECT_EQ(h.Run(), 0);
  const ins::Package p = ins::LoadPackageBlock(BlockInFile(own));
  EXPECT_EQ(p.name, "Circuit Tools");
  EXPECT_EQ(p.subtitle, "Supply current calculator for designs");
  EXPECT_EQ(p.directory, "TOOLS");
  EXPECT_EQ(p.keystrokes, "CD \\TOOLS");
  EXPECT_EQ(p.fileNames, (std::vector<std::string>{"ONE.TXT", "TWO.TXT"}));
  EXPECT_TRUE(p.zipName.empty());
  EXPECT_TRUE(p.master);
  EXPECT_EQ(p.blockPosition, 5000 + 11);
  struct stat after;
  stat(own.c_str(), &after);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_mtime, before.st_mtime);
  bool shown = false;
  for (const Screen& s : h.con.snapshots)
    shown = shown || Find(s, "2 installation files burned in").first != 0;
  EXPECT_TRUE(shown);
}

TEST(AuthorMode, F4BurnsTheZipNameAndClearsTheFileList) {
  ins::Package start = TestPackage({"OLD.TXT"}, true);
  InstallHarness h(start);
  InstallHarness::WriteHost(h.SourceDir() + "/INSTAL.DAT", kInstalDat);
  h.con.Ext(kF9);
  h.con.Ext(kF4);
  LeaveAndAbort(h.con);
  EXPECT_EQ(h.Run(), 0);
  const ins::Package p = ins::LoadPackageBlock(BlockInFile(h.SourceDir() + "/instal"));
  EXPECT_EQ(p.zipName, "TOOLS.EXE");
  EXPECT_TRUE(p.fileNames.empty());
}

TEST(AuthorMode, ABadInstalDatLineIsNamedAndNothingIsBurned) {
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"NAME=Tools\r\nFILE=..\\PASSWD\r\n", " FILE is no plain file name; nothing burned in"},
      // An editor's byte order mark before the first line is no "unknown key"; KEYS of 15
      // would lose its Enter in the keyboard buffer.
      {"\xEF\xBB\xBFNAME=Tools\r\nKEYS=123456789012345\r\nFILE=A.TXT\r\n",
       " KEYS longer than 14; nothing burned in"},
  };
  for (const Case& c : cases) {
    InstallHarness h(TestPackage({"OLD.TXT"}, true));
    InstallHarness::WriteHost(h.SourceDir() + "/INSTAL.DAT", c.text);
    const std::string own = h.SourceDir() + "/instal";
    const std::string before = InstallHarness::ReadHost(own);
    h.con.snapshotOnRead = true;
    h.con.Ext(kF9);
    h.con.Ext(kF3);
    h.con.Key(' ');  // the error box
    LeaveAndAbort(h.con);
    EXPECT_EQ(h.Run(), 0) << c.reason;
    EXPECT_EQ(InstallHarness::ReadHost(own), before) << c.reason;
    bool shown = false;
    for (const Screen& s : h.con.snapshots)
      shown = shown ||
              (Find(s, " INSTAL.DAT line 2:").first != 0 && Find(s, c.reason).first != 0);
    EXPECT_TRUE(shown) << c.reason;
  }
}

TEST(AuthorMode, AFailedCloneLeavesNoEmptyFileBehind) {
  // The drive has room for the placeholder but not for the copy: the 101 box, then no
  // empty `install` that would pass for a clone.
  InstallHarness h(TestPackage({"A.TXT"}, true), {{"VLT_DRIVE_C_FREE", "2000"}});
  h.con.snapshotOnRead = true;
  h.con.Ext(kF9);
  h.con.Ext(kF7);
  h.con.Key(' ');  // Can't write to disk
  LeaveAndAbort(h.con);
  EXPECT_EQ(h.Run(), 0);
  bool told = false;
  for (const Screen& s : h.con.snapshots) told = told || Find(s, "not enough disk space.").first;
  EXPECT_TRUE(told);
  EXPECT_FALSE(InstallHarness::HostExists(h.SourceDir() + "/install"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(h.SourceDir()),
                          std::filesystem::directory_iterator()),
            1);  // the master alone: no temporary file either
}

TEST(AuthorMode, AnExecutableWithoutTheBlockIsLeftAloneAndTheAuthorIsTold) {
  InstallHarness h(TestPackage({"OLD.TXT"}, true));
  InstallHarness::WriteHost(h.SourceDir() + "/INSTAL.DAT", kInstalDat);
  const std::string own = h.SourceDir() + "/instal";
  InstallHarness::WriteHost(own, std::string(20000, 'z'));
  h.con.snapshotOnPause = true;
  h.con.Ext(kF9);
  h.con.Ext(kF3);
  h.con.Ext(kF7);
  LeaveAndAbort(h.con);
  EXPECT_EQ(h.Run(), 0);
  EXPECT_EQ(InstallHarness::ReadHost(own), std::string(20000, 'z'));
  EXPECT_FALSE(InstallHarness::HostExists(h.SourceDir() + "/install"));
  EXPECT_EQ(h.ic->pkg.fileNames, (std::vector<std::string>{"OLD.TXT"}));
  int told = 0;
  for (const Screen& s : h.con.pauseSnapshots)
    told += Find(s, " No package block found in INSTAL.EXE:").first != 0;
  EXPECT_EQ(told, 2);
}

TEST(AuthorMode, TheConfigurationMenuAndTheHotKeyAreBurnedWhenLeft) {
  InstallHarness h(TestPackage({"A.TXT"}, true));
  h.con.Ext(kF9);
  h.con.Ext(kF5);
  h.con.Type("15");  // window sound on, offer deletion on
  h.con.Key('0');
  h.con.Ext(kF6);
  h.con.Key('x');    // refused: not a function key
  h.con.Ext(kF8);
  LeaveAndAbort(h.con);
  EXPECT_EQ(h.Run(), 0);
  const ins::Package p = ins::LoadPackageBlock(BlockInFile(h.SourceDir() + "/instal"));
  EXPECT_TRUE(p.windowSound);
  EXPECT_TRUE(p.offerDeletion);
  EXPECT_EQ(p.hotKeyScan, kF8);
  EXPECT_EQ(p.fileNames, (std::vector<std::string>{"A.TXT"}));
}

TEST(AuthorMode, TheCloneIsLockedAndInstallsThePackage) {
  InstallHarness h(TestPackage({}, true));
  InstallHarness::WriteHost(h.SourceDir() + "/INSTAL.DAT", kInstalDat);
  h.con.Ext(kF9);
  h.con.Ext(kF3);
  h.con.Ext(kF7);
  LeaveAndAbort(h.con);
  EXPECT_EQ(h.Run(), 0);
  const std::string clone = h.SourceDir() + "/install";
  ASSERT_TRUE(InstallHarness::HostExists(clone));
  struct stat st;
  stat(clone.c_str(), &st);
  EXPECT_NE(st.st_mode & 0100, 0u) << "the clone is not runnable";
  const ins::PackageBlockBytes block = BlockInFile(clone);
  EXPECT_FALSE(ins::LoadPackageBlock(block).master);
  EXPECT_TRUE(ins::LoadPackageBlock(BlockInFile(h.SourceDir() + "/instal")).master);

  // The shipped clone, beside the package's files, installs them; F9 does nothing there.
  InstallHarness user(TestPackage({}));
  std::filesystem::copy_file(clone, user.SourceDir() + "/install",
                             std::filesystem::copy_options::overwrite_existing);
  user.ic->pf.dos.programHostPath = user.SourceDir() + "/install";
  ins::InitInstaller(*user.ic, block);
  user.WriteSource("ONE.TXT", 10);
  user.WriteSource("TWO.TXT", 20);
  user.con.Ext(kF9);  // starts the installation, as any key does
  user.con.Type("d");
  user.con.Key(kEnter);
  user.con.Key(kEnter);  // \TOOLS
  user.con.Key(' ');
  EXPECT_EQ(user.Run(), 0);
  EXPECT_EQ(InstallHarness::ReadHost(user.TargetDrive() + "/TOOLS/TWO.TXT"),
            InstallHarness::Contents("TWO.TXT", 20));
  EXPECT_EQ(user.con.typedAhead, "CD \\TOOLS\r");
}

}  // namespace
}  // namespace vlt::test
