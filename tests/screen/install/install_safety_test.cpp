// What the installer must never do to a user's files: install a package onto
// itself and then delete it (a target reaching the source directory through
// another drive or a link, or a target file linked to its source), climb out
// of a directory through "...", install a sibling of a source directory too
// long to hold, leave the chosen drive through a colon in the directory text,
// make a directory no DOS name can hold, call a failed archive or a failed
// copy a success, or take a copy of itself found elsewhere for its own file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "support/install_harness.h"

namespace vlt::test {
namespace {

namespace fs = std::filesystem;
constexpr uint8_t kEnter = 13, kEsc = 27;

bool AnyShows(const std::vector<Screen>& shots, const std::string& text) {
  for (const Screen& s : shots)
    if (Shows(s, text)) return true;
  return false;
}

// Makes a host directory of drive C: the source directory, with the installer's own file.
void RunFrom(InstallHarness& h, const std::string& dir) {
  const std::string host = h.dir.path + "/c/" + dir;
  fs::create_directories(host);
  fs::copy_file(h.SourceDir() + "/install", host + "/install");
  h.ic->pf.dos.hostCwd = host;
  h.ic->pf.dos.programHostPath = host + "/install";
}

TEST(InstallerSafety, ATargetThatIsTheSourceDirectoryIsNeitherCopiedOntoNorDeleted) {
  struct Case {
    const char* what;
    const char* drive;
    const char* directory;
  } cases[] = {
      {"drive D: over the same host directory", "d", "\\PKG"},
      {"a symbolic link to the source directory", "c", "\\LINK"},
  };
  for (const Case& c : cases) {
    ins::Package p = TestPackage({"ONE.TXT", "TWO.TXT"});
    p.offerDeletion = true;
    InstallHarness h(p);
    h.ic->pf.dos.env["VLT_DRIVE_D"] = h.dir.path + "/c";
    fs::create_directory_symlink(h.SourceDir(), h.dir.path + "/c/LINK");
    h.WriteSource("ONE.TXT", 70000);
    h.WriteSource("TWO.TXT", 10);
    const auto before = fs::last_write_time(h.SourceDir() + "/ONE.TXT");
    h.con.snapshotOnRead = true;
    h.con.snapshotOnPause = true;
    h.StartOn(c.drive, c.directory);
    h.con.Key('y');  // the directory exists: install there
    h.con.Key('y');  // the end box (a deletion offer would take it as yes)
    h.con.Key(' ');
    EXPECT_EQ(h.Run(), 0) << c.what;
    EXPECT_EQ(InstallHarness::ReadHost(h.SourceDir() + "/ONE.TXT"),
              InstallHarness::Contents("ONE.TXT", 70000))
        << c.what;
    EXPECT_EQ(InstallHarness::ReadHost(h.SourceDir() + "/TWO.TXT"),
              InstallHarness::Contents("TWO.TXT", 10))
        << c.what;
    EXPECT_EQ(fs::last_write_time(h.SourceDir() + "/ONE.TXT"), before) << c.what << ": rewritten";
    EXPECT_FALSE(AnyShows(h.con.snapshots, " Do you wish to delete")) << c.what;
    EXPECT_TRUE(AnyShows(h.con.pauseSnapshots, "      2 File(s) copied")) << c.what;
  }
}

TEST(InstallerSafety, ATargetFileLinkedToItsSourceIsNeverDeleted) {
  ins::Package p = TestPackage({"ONE.TXT", "TWO.TXT"});
  p.offerDeletion = true;
  InstallHarness h(p);
  h.WriteSource("ONE.TXT", 10);
  h.WriteSource("TWO.TXT", 10);
  fs::create_directories(h.dir.path + "/c/NEW");
  fs::create_symlink("../PKG/ONE.TXT", h.dir.path + "/c/NEW/ONE.TXT");
  h.StartOn("c", "\\NEW");
  h.con.Key('y');  // the directory exists
  h.con.Key('y');  // delete the installation files
  h.con.Key(' ');
  EXPECT_EQ(h.Run(), 0);
  EXPECT_EQ(InstallHarness::ReadHost(h.dir.path + "/c/NEW/ONE.TXT"),
            InstallHarness::Contents("ONE.TXT", 10));
  EXPECT_EQ(InstallHarness::ReadHost(h.dir.path + "/c/NEW/TWO.TXT"),
            InstallHarness::Contents("TWO.TXT", 10));
  EXPECT_FALSE(InstallHarness::HostExists(h.SourceDir() + "/TWO.TXT"));
}

TEST(InstallerSafety, ThreeDotsAreADirectoryNameAndNeverTheParent) {
  ins::Package p = TestPackage({"ONE.TXT"});
  p.offerDeletion = true;
  InstallHarness h(p);
  fs::create_directories(h.dir.path + "/c/X");
  h.WriteSource("ONE.TXT", 10);
  h.StartOn("c", "\\X\\...\\PKG");  // a new directory: no "already exists" question
  h.con.Key('y');  // delete the installation files: they are in C:\X\...\PKG now
  h.con.Key(' ');
  EXPECT_EQ(h.Run(), 0);
  EXPECT_EQ(InstallHarness::ReadHost(h.dir.path + "/c/X/.../PKG/ONE.TXT"),
            InstallHarness::Contents("ONE.TXT", 10));
  EXPECT_EQ(h.ic->run.targetPath, "C:\\X\\...\\PKG");
  EXPECT_FALSE(InstallHarness::HostExists(h.SourceDir() + "/ONE.TXT"));
}

TEST(InstallerSafety, ASourceDirectoryLongerThan67CharactersIsRefusedNotCut) {
  // C:\ and 65 characters is 68; cut to 67 it would be the sibling, a package of its own.
  const std::string name(65, 'P');
  InstallHarness h(TestPackage({"ONE.TXT"}));
  RunFrom(h, name.substr(0, 64));
  InstallHarness::WriteHost(h.ic->pf.dos.hostCwd + "/ONE.TXT", "the sibling's");
  RunFrom(h, name);
  EXPECT_EQ(h.Run(), 1);
  EXPECT_EQ(h.plain, (std::vector<std::string>{}));
  EXPECT_TRUE(ShowsAt(h.screen(), 1, 14,
                      "%Installation Error, the path of this directory is longer than 67 "
                      "characters"));
  EXPECT_TRUE(ShowsAt(h.screen(), 1, 15, "Please execute from a directory with a shorter path"));
  EXPECT_TRUE(fs::is_empty(h.TargetDrive()));
}

TEST(InstallerSafety, ASourceDirectoryOf67CharactersIsKeptWholeAndListedByItsEnd) {
  const std::string name = std::string(58, 'P') + "/TAIL1";  // C:\ and 64 characters
  InstallHarness h(TestPackage({"ONE.TXT"}));
  RunFrom(h, name);
  InstallHarness::WriteHost(h.ic->pf.dos.hostCwd + "/ONE.TXT", "from the long directory");
  h.con.snapshotOnPause = true;
  h.con.Key(' ');
  h.con.Type("d");
  h.con.Key(kEnter);
  h.con.Key(kEnter);  // \TESTPKG
  h.con.Key(' ');
  EXPECT_EQ(h.Run(), 0);
  EXPECT_EQ(h.ic->run.sourceDirectory, "C:\\" + std::string(58, 'P') + "\\TAIL1");
  EXPECT_EQ(InstallHarness::ReadHost(h.TargetDrive() + "/TESTPKG/ONE.TXT"),
            "from the long directory");
  // The list window is as wide as the screen; the directory is shown by its end.
  const Screen* list = nullptr;
  for (const Screen& shot : h.con.pauseSnapshots)
    if (Shows(shot, "1 files checked, none missing")) list = &shot;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(GetCell(*list, 1, 14).ch, 201) << DumpScreen(*list);
  EXPECT_EQ(GetCell(*list, 80, 14).ch, 187);
  EXPECT_TRUE(ShowsAt(*list, 2, 15,
                      " ..." + std::string(35, 'P') + "\\TAIL1\\ONE.TXT ............. OK"));
}

TEST(InstallerSafety, AColonOrACharacterNoDosNameHoldsIsNoValidName) {
  for (const char* text : {"\\A\\C:\\TMP\\X", "\\A*B", "\\A?B", "\\NEW\\A|B", "\\A<B"}) {
    InstallHarness h(TestPackage({"ONE.TXT"}));
    h.WriteSource("ONE.TXT", 10);
    h.con.snapshotOnRead = true;
    h.StartOn("d", text);
    h.con.Key(' ');  // the error box; the question again
    h.con.Key(kEsc);
    h.con.Key(kEsc);
    EXPECT_EQ(h.Run(), 0) << text;
    EXPECT_TRUE(AnyShows(h.con.snapshots, " Not a valid filename")) << text;
    EXPECT_TRUE(fs::is_empty(h.TargetDrive())) << text;
    EXPECT_FALSE(InstallHarness::HostExists(h.dir.path + "/c/TMP")) << text;
  }
}

TEST(InstallerSafety, AFailedArchiveEndsWithItsErrorAndKeepsTheArchive) {
  struct Case {
    const char* what;
    const char* comspec;  // "" for the default
    const char* script;
    std::vector<std::string> shown;
  } cases[] = {
      {"the archive stops with an error", "", "#!/bin/sh\necho half > HALF.TXT\nexit 3\n",
       {"", "%Installation Error, PKG.EXE ended with exit code 3",
        "The package is not installed completely; nothing has been deleted"}},
      {"no command interpreter", "/nonexistent/sh", "#!/bin/sh\n",
       {"Could not execute COMMAND.COM, please", "check the COMSPEC variable in CONFIG.SYS"}},
  };
  for (const Case& c : cases) {
    ins::Package p = TestPackage({});
    p.zipName = "PKG.EXE";
    p.offerDeletion = true;
    p.keystrokes = "CD \\Z";
    InstallHarness h(p, {{"COMSPEC", c.comspec}});
    InstallHarness::WriteHost(h.SourceDir() + "/PKG.EXE", c.script);
    fs::permissions(h.SourceDir() + "/PKG.EXE", fs::perms::owner_all);
    h.StartOn("d", "\\Z");
    h.con.Key(' ');  // Press a key to return...
    EXPECT_EQ(h.Run(), 1) << c.what;
    std::vector<std::string> expected = {" Executing C:\\PKG\\PKG.EXE"};
    expected.insert(expected.end(), c.shown.begin(), c.shown.end());
    expected.insert(expected.end(), {"", "Press a key to return..."});
    EXPECT_EQ(h.plain, expected) << c.what;
    EXPECT_TRUE(InstallHarness::HostExists(h.SourceDir() + "/PKG.EXE")) << c.what;
    EXPECT_EQ(h.con.typedAhead, "") << c.what;
    EXPECT_EQ(h.con.takeBacks, 0) << c.what << ": the deletion offer was drawn";
  }
}

TEST(InstallerSafety, AFailedCopyEndsWithTheFilesNotInstalledAndDeletesNothing) {
  struct Case {
    const char* what;
    bool lockTarget;    // another program holds the target file: the sharing violation
    rlim_t sizeLimit;   // a file size limit (ulimit -f) below TWO.TXT's size, or 0
    uint8_t errorKey;   // the answer to the error box
  } cases[] = {
      {"a sharing violation answered with Abort", true, 0, 'a'},
      {"a file size limit", false, 50000, ' '},
  };
  for (const Case& c : cases) {
    ins::Package p = TestPackage({"ONE.TXT", "TWO.TXT", "SIX.TXT"});
    p.offerDeletion = true;
    p.keystrokes = "CD \\TESTPKG";
    InstallHarness h(p);
    h.WriteSource("ONE.TXT", 10);
    h.WriteSource("TWO.TXT", 70000);
    h.WriteSource("SIX.TXT", 10);
    const std::string target = h.TargetDrive() + "/TESTPKG";
    fs::create_directories(target);
    InstallHarness::WriteHost(target + "/TWO.TXT", "older");
    const int held = open((target + "/TWO.TXT").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    if (c.lockTarget) {
      ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    }
    h.con.snapshotOnRead = true;
    h.con.Key(' ');
    h.con.Type("d");
    h.con.Key(kEnter);
    h.con.Key(kEnter);  // \TESTPKG
    h.con.Key('y');     // it exists: install there
    h.con.Key(c.errorKey);
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    if (c.sizeLimit != 0) small.rlim_cur = c.sizeLimit;
    setrlimit(RLIMIT_FSIZE, &small);
    const int code = h.Run();
    setrlimit(RLIMIT_FSIZE, &saved);
    close(held);
    EXPECT_EQ(code, 1) << c.what;
    EXPECT_EQ(h.plain, (std::vector<std::string>{"%Installation Error, file(s) not installed:", "  TWO.TXT",
                                                 "The package is not installed completely; nothing has been "
                                                 "deleted"}))
        << c.what;
    EXPECT_TRUE(ShowsAt(h.screen(), 1, 14, "%Installation Error, file(s) not installed:")) << c.what;
    EXPECT_FALSE(AnyShows(h.con.snapshots, " End of installation process")) << c.what;
    EXPECT_FALSE(AnyShows(h.con.snapshots, " Do you wish to delete")) << c.what;
    EXPECT_EQ(InstallHarness::ReadHost(target + "/TWO.TXT"), "older") << c.what;
    EXPECT_EQ(InstallHarness::ReadHost(target + "/SIX.TXT"), InstallHarness::Contents("SIX.TXT", 10)) << c.what;
    EXPECT_EQ(InstallHarness::ReadHost(target + "/MISSINGF.TXT"),
              "File(s) not installed:\r\n\r\n  TWO.TXT\r\n\r\n"
              "Their copy failed; please run the installation again.\r\n")
        << c.what;
    for (const char* name : {"ONE.TXT", "TWO.TXT", "SIX.TXT"})
      EXPECT_TRUE(InstallHarness::HostExists(h.SourceDir() + "/" + name)) << c.what << ": " << name;
    EXPECT_EQ(h.con.typedAhead, "") << c.what;
  }
}

TEST(InstallerSafety, TheOwnFileCheckWantsTheRunningFileItself) {
  // The master runs from another directory (found along PATH) while a copy lies here: it
  // would burn into the running file and name this one.
  InstallHarness h(TestPackage({"ONE.TXT"}, true));
  fs::create_directories(h.dir.path + "/bin");
  const std::string running = h.dir.path + "/bin/instal";
  fs::copy_file(h.SourceDir() + "/instal", running);
  const std::string before = InstallHarness::ReadHost(running);
  h.ic->pf.dos.programHostPath = running;
  InstallHarness::WriteHost(h.SourceDir() + "/INSTAL.DAT", "FILE=ONE.TXT\r\n");
  h.con.Ext(67);  // F9 would open the Author Access menu
  h.con.Ext(61);  // F3 would burn
  EXPECT_EQ(h.Run(), 1);
  EXPECT_TRUE(ShowsAt(h.screen(), 1, 14,
                      "%DosError 2, INSTAL.EXE not found in this current directory"));
  EXPECT_EQ(InstallHarness::ReadHost(running), before);
}

}  // namespace
}  // namespace vlt::test
