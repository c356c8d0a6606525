// The installer's sequence on the headless console: the command line, the
// own-file check, an empty package, a files-mode installation into a new
// nested directory, an existing one and the root, missing files continued and
// refused, the list window's height, the drive question's refusals and room
// check, the deletion offer, the keystrokes, and an abort.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/install_harness.h"

namespace vlt::test {
namespace {

// Drives the installer end to end without a terminal. A test builds a package and a harness, puts
// source files on the simulated drives, queues the keys a user would press, and only then calls
// Run, which plays the whole session and returns the exit code. The results are read back from the
// host directories, the lines printed as plain text, the final screen, and the snapshots taken at
// key reads or timed pauses. The snapshot flags must be set before Run, and the queued keys must
// match the order of the prompts, since one key too few or too many shifts the later answers.
constexpr uint8_t kEnter = 13, kEsc = 27;

// The screen at the first timed pause of `ms`, or the screen now.
const Screen& AtPause(const HeadlessConsole& con, int ms, const Screen& fallback) {
  // Entry i of pauses belongs to entry i of pauseSnapshots. The second bound matters when
  // snapshotOnPause was left off: the pauses may be counted while no screens were kept.
  for (size_t i = 0; i < con.pauses.size() && i < con.pauseSnapshots.size(); ++i)
    if (con.pauses[i] == ms) return con.pauseSnapshots[i];
  // ADD_FAILURE marks the test as failed but lets it run on, so a valid screen still has to be
  // returned. The result is a reference into the console or the fallback and must not outlive the
  // harness.
  ADD_FAILURE() << "no pause of " << ms << " ms";
  return fallback;
}

TEST(InstallerStart, UsageTextForAnyOtherParameter) {
  // The first element spells out its type because the bare inner braces give the loop nothing to
  // deduce from. The three cases are an unknown option, an option letter without its slash, and
  // two options that are listed as valid but are given together.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/x"}, {"c"}, {"/c", "/m"}}) {
    InstallHarness h(TestPackage({"A.TXT"}));
    EXPECT_EQ(h.Run(args), 1);
    EXPECT_TRUE(ShowsAt(h.screen(), 1, 14, "Usage: INSTAL [option]"));
    EXPECT_TRUE(ShowsAt(h.screen(), 1, 15, "  /c = snow-checking on"));
    EXPECT_TRUE(ShowsAt(h.screen(), 1, 16, "  /m = force Mono mode"));
  }
}

// A master looks for INSTAL.EXE and a clone for INSTALL.EXE; on the host these are the files
// instal and install. Renaming the file makes the check fail before the start window, so no key is
// queued.
TEST(InstallerStart, TheOwnFileMustBeInTheCurrentDirectory) {
  for (bool master : {false, true}) {
    InstallHarness h(TestPackage({"A.TXT"}, master));
    const std::string own = master ? "INSTAL.EXE" : "INSTALL.EXE";
    std::filesystem::rename(h.SourceDir() + (master ? "/instal" : "/install"),
                            h.SourceDir() + "/setup");
    EXPECT_EQ(h.Run(), 1);
    // This error stands on the screen only; nothing goes out as plain text, unlike the "nothing to
    // do" error of the next test.
    EXPECT_EQ(h.plain, (std::vector<std::string>{}));
    EXPECT_TRUE(ShowsAt(h.screen(), 1, 14,
                        "%DosError 2, " + own + " not found in this current directory"));
    EXPECT_TRUE(ShowsAt(h.screen(), 1, 15, "Please execute from directory where " + own +
                                               " is located"));
  }
}

// The single key leaves the start window, which shows that the own-file check passed. Only then is
// the package found to hold neither files nor a ZIP name, and the run ends with exit code 1.
TEST(InstallerStart, AClonePassesItsCheckAndAPackageWithoutFilesHasNothingToDo) {
  InstallHarness h(TestPackage({}));
  h.con.Key(' ');
  EXPECT_EQ(h.Run(), 1);
  EXPECT_EQ(h.plain, (std::vector<std::string>{"%Installation Error, nothing to do"}));
  EXPECT_TRUE(ShowsAt(h.screen(), 1, 14, "%Installation Error, nothing to do"));
  EXPECT_EQ(h.con.handOvers, 1);
}

TEST(InstallerStart, StartWindowShowsHelpAboutAndAsksBeforeAborting) {
  InstallHarness h(TestPackage({"A.TXT"}));
  h.WriteSource("A.TXT", 10);
  // One snapshot is kept for each key read, taken before the key acts. So shots[0] is the start
  // window that reads F1, shots[1] the help, shots[2] the start window again, shots[3] the About
  // box, shots[4] the start window that reads Esc, and shots[5] the abort question.
  h.con.snapshotOnRead = true;
  h.con.Ext(59);      // F1: help topic 1
  h.con.Key(' ');
  h.con.Ext(60);      // F2: About
  h.con.Ext(72);      // an extended key closes it
  h.con.Key(kEsc);    // abort?
  h.con.Key('n');     // no
  h.con.Key(kEsc);
  // Esc at the abort question counts as yes, so two in a row leave the program. An abort by the
  // user here still returns 0.
  h.con.Key(kEsc);    // yes
  EXPECT_EQ(h.Run(), 0);
  const auto& shots = h.con.snapshots;
  // An ASSERT, because the lines below index up to shots[5] and would read past the end of a
  // shorter list.
  ASSERT_GE(shots.size(), 6u);
  EXPECT_TRUE(ShowsAt(shots[0], 20, 16, " When stopped at any prompt where input is"));
  EXPECT_TRUE(ShowsAt(shots[0], 21, 20, "  [F1] : Help            [F2] : About    "));
  EXPECT_TRUE(AttrRun(shots[0], 21, 19, 41, 0x1B));  // light cyan on blue
  // The row's text starts at column 21 with two blanks, so "[F1]" fills columns 23 to 26. In an
  // attribute byte the high digit is the background and the low one the foreground: 0x5A is 5,
  // magenta, under 10, light green.
  EXPECT_TRUE(AttrRun(shots[0], 23, 20, 4, 0x5A));   // light green on magenta
  // The 19 cells from column 27 to 45 reach up to the "[F2]" at column 46, so the highlight must
  // end exactly with the closing bracket.
  EXPECT_TRUE(AttrRun(shots[0], 27, 20, 19, 0x1B));
  EXPECT_TRUE(ShowsAt(shots[0], 20, 22, "          Press any key to start"));
  EXPECT_TRUE(ShowsAt(shots[1], 21, 17, " You are about to start the Install"));
  EXPECT_NE(Find(shots[3], "CPU type                  = 80486").first, 0);
  EXPECT_NE(Find(shots[3], "  Test Package Version 1.00").first, 0);
  EXPECT_NE(Find(shots[5], "Abort program?").first, 0);
  EXPECT_EQ(h.plain, (std::vector<std::string>{}));
  EXPECT_FALSE(std::filesystem::exists(h.TargetDrive() + "/TESTPKG"));
}

// The directory is typed in lower case and none of its three levels exists, so the run must
// convert it to upper case and create NEW, DEEP and PKG in turn.
TEST(InstallerFiles, InstallsIntoANewNestedDirectoryInBlocks) {
  ins::Package p = TestPackage({"ONE.TXT", "BIG.BIN"});
  p.keystrokes = "CD \\NEW";
  InstallHarness h(p);
  h.WriteSource("ONE.TXT", 100);
  h.WriteSource("BIG.BIN", 150000);  // three blocks of the copy
  namespace fs = std::filesystem;
  // The two files get different modes, so a copy that gave all its files one fixed mode would fail
  // on one of them.
  fs::permissions(h.SourceDir() + "/BIG.BIN", fs::perms(0750));
  fs::permissions(h.SourceDir() + "/ONE.TXT", fs::perms(0640));
  h.con.snapshotOnPause = true;
  h.StartOn("d", "\\new\\deep\\pkg");
  h.con.Key(' ');  // the end box
  EXPECT_EQ(h.Run(), 0);
  const std::string dir = h.TargetDrive() + "/NEW/DEEP/PKG";
  EXPECT_EQ(InstallHarness::ReadHost(dir + "/ONE.TXT"), InstallHarness::Contents("ONE.TXT", 100));
  EXPECT_EQ(InstallHarness::ReadHost(dir + "/BIG.BIN"),
            InstallHarness::Contents("BIG.BIN", 150000));
  EXPECT_EQ(h.ic->run.targetPath, "D:\\NEW\\DEEP\\PKG");
  EXPECT_EQ(fs::status(dir + "/BIG.BIN").permissions(), fs::perms(0750));  // still runs
  EXPECT_EQ(fs::status(dir + "/ONE.TXT").permissions(), fs::perms(0640));
  // The run must leave the current directory at the target. The keystrokes are queued after that,
  // with an Enter (\r) added to the package's text.
  EXPECT_EQ(h.ic->pf.dos.hostCwd, dir);
  EXPECT_FALSE(InstallHarness::HostExists(dir + "/MISSINGF.TXT"));
  EXPECT_EQ(h.con.typedAhead, "CD \\NEW\r");
  const Screen& copied = h.con.pauseSnapshots.back();
  (void)copied;
  // The 2000 ms pause is the one that holds the finished file check on the screen; it can be
  // looked up only because snapshotOnPause is on.
  EXPECT_NE(Find(AtPause(h.con, 2000, h.screen()), "2 files checked, none missing").first, 0);
}

// Answering n returns to the directory question rather than ending the run, so Enter is needed a
// second time to take the default again. The drive is typed as "d:" to show that a colon after the
// letter is accepted.
TEST(InstallerFiles, AnExistingDirectoryIsUsedAfterYes) {
  InstallHarness h(TestPackage({"ONE.TXT"}));
  h.WriteSource("ONE.TXT", 10);
  std::filesystem::create_directories(h.TargetDrive() + "/TESTPKG");
  InstallHarness::WriteHost(h.TargetDrive() + "/TESTPKG/OLD.TXT", "old");
  h.con.snapshotOnRead = true;
  h.con.Key(' ');
  h.con.Type("d:");
  h.con.Key(kEnter);
  h.con.Key(kEnter);  // the default \TESTPKG exists
  h.con.Key('n');     // asked again
  h.con.Key(kEnter);
  h.con.Key('y');
  h.con.Key(' ');
  EXPECT_EQ(h.Run(), 0);
  EXPECT_EQ(InstallHarness::ReadHost(h.TargetDrive() + "/TESTPKG/ONE.TXT"),
            InstallHarness::Contents("ONE.TXT", 10));
  // A file already in the directory that is not part of the package must keep its content.
  EXPECT_EQ(InstallHarness::ReadHost(h.TargetDrive() + "/TESTPKG/OLD.TXT"), "old");
  // Both lines must stand on the same snapshot, so the two checks are joined before they are added
  // to the result.
  bool asked = false;
  for (const Screen& s : h.con.snapshots)
    asked = asked || (ShowsAt(s, 22, 14, " Directory already exists.  Do you") &&
                      ShowsAt(s, 22, 15, " want to install to this directory?"));
  EXPECT_TRUE(asked);
}

// An empty field means the root, not the package's default directory. The script holds no answer
// to an "already exists" question, and the target path is kept as "D:" without a trailing
// backslash.
TEST(InstallerFiles, AnEmptyDirectoryFieldInstallsIntoTheRoot) {
  InstallHarness h(TestPackage({"ONE.TXT"}));
  h.WriteSource("ONE.TXT", 10);
  h.StartOn("d", "");
  h.con.Key(' ');
  EXPECT_EQ(h.Run(), 0);
  EXPECT_EQ(InstallHarness::ReadHost(h.TargetDrive() + "/ONE.TXT"),
            InstallHarness::Contents("ONE.TXT", 10));
  EXPECT_EQ(h.ic->run.targetPath, "D:");
}

// Going on leads to two more stops: the Missing Files box after the copy, then the end box. Two of
// the three files are copied, and the report is written into the target directory with DOS line
// ends.
TEST(InstallerFiles, AMissingFileContinuedWithYesIsListedInMissingfTxt) {
  InstallHarness h(TestPackage({"ONE.TXT", "GONE.TXT", "TWO.TXT"}));
  h.WriteSource("ONE.TXT", 10);
  h.WriteSource("TWO.TXT", 20);
  // Both kinds of snapshot are needed: the counts are on the screen during timed pauses, the [y/N]
  // question while a key is awaited.
  h.con.snapshotOnPause = true;
  h.con.snapshotOnRead = true;
  h.con.Key(' ');
  h.con.Key('y');  // File(s) Not Found: go on
  h.con.Type("d");
  h.con.Key(kEnter);
  h.con.Key(kEnter);
  h.con.Key(' ');  // Missing Files box
  h.con.Key(' ');  // end box
  EXPECT_EQ(h.Run(), 0);
  EXPECT_EQ(InstallHarness::ReadHost(h.TargetDrive() + "/TESTPKG/MISSINGF.TXT"),
            "File(s) missing:\r\n\r\n  GONE.TXT\r\n\r\n"
            "Your software package may have been tampered with.\r\n"
            "Please contact the author for an authentic package.\r\n");
  EXPECT_FALSE(InstallHarness::HostExists(h.TargetDrive() + "/TESTPKG/GONE.TXT"));
  bool counted = false, listed = false, asked = false;
  for (const Screen& s : h.con.pauseSnapshots) {
    counted = counted || Find(s, "      2 File(s) copied").first != 0;
    listed = listed || Find(s, "1 file missing").first != 0;
  }
  for (const Screen& s : h.con.snapshots) {
    asked = asked || ShowsAt(s, 15, 22, " [y/N]: ");
  }
  EXPECT_TRUE(counted);
  EXPECT_TRUE(listed);
  EXPECT_TRUE(asked);
}

// Enter takes the default of the [y/N] question, which is no. Unlike an abort with Esc this ends
// with exit code 1, and the message appears both as plain text and on the screen.
TEST(InstallerFiles, AMissingFileRefusedEndsWithTheMessage) {
  InstallHarness h(TestPackage({"ONE.TXT", "GONE.TXT"}));
  h.WriteSource("ONE.TXT", 10);
  h.con.Key(' ');
  h.con.Key(kEnter);  // anything but Y
  EXPECT_EQ(h.Run(), 1);
  EXPECT_EQ(h.plain, (std::vector<std::string>{"%Aborted by user due to missing file(s) error"}));
  EXPECT_TRUE(ShowsAt(h.screen(), 1, 14, "%Aborted by user due to missing file(s) error"));
}

// The height is the number of files plus 3, held between 6 and 10: 3 files give 6, 4 give 7, 7
// give 10, and 8 would give 11 but stay at 10. The cases stand on both sides of each limit.
TEST(InstallerFiles, TheListWindowGrowsWithTheFilesFromSixToTenRows) {
  struct Case {
    int files, height;
  } cases[] = {{1, 6}, {3, 6}, {4, 7}, {7, 10}, {8, 10}, {12, 10}};
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (int i = 0; i < c.files; ++i) names.push_back("F" + std::to_string(i) + ".TXT");
    InstallHarness h(TestPackage(names));
    for (const std::string& n : names) h.WriteSource(n, 5);
    h.con.snapshotOnPause = true;
    h.con.Key(' ');
    h.con.Key(kEsc);  // abort at the drive question
    h.con.Key(kEsc);
    EXPECT_EQ(h.Run(), 0);
    const Screen& s = AtPause(h.con, 2000, h.screen());
    // "C:\PKG" takes 6 columns: width 42 at column 20, from row 14.
    EXPECT_EQ(GetCell(s, 20, 14).ch, 201) << c.files << " files\n" << DumpScreen(s);
    // The right edge is 20 + 42 - 1 = 61. The codes 201, 187 and 200 are the top left, top right
    // and bottom left corners of a double-line frame in the PC character set.
    EXPECT_EQ(GetCell(s, 61, 14).ch, 187) << c.files << " files";
    // The last row is 14 + height - 1: row 19 for a height of 6, row 23 for 10.
    EXPECT_EQ(GetCell(s, 20, 14 + c.height - 1).ch, 200) << c.files << " files\n" << DumpScreen(s);
    // With 12 files the list is longer than the window, yet the summary line must still be
    // visible.
    EXPECT_NE(Find(s, std::to_string(c.files) + " files checked, none missing").first, 0);
  }
}

TEST(InstallerDrive, TheSourceFloppyIsRefusedAndTooLittleRoomShowsTheBox) {
  ins::Package p = TestPackage({"ONE.TXT"});
  // The bell has to be on, since the refusals are counted by their tones at the end.
  p.errorSound = true;
  InstallHarness h(p, {{"VLT_DRIVE_E_FREE", "1500"}});
  h.WriteSource("ONE.TXT", 1000);
  // The source directory is on the diskette A:; C: is elsewhere, E: has 1500 bytes.
  h.ic->pf.dos.env["VLT_DRIVE_A"] = h.dir.path + "/c";
  // C: has to move away from the source's host directory, so that the directory is found under A:
  // and the installer takes the diskette as its source. The changes must come before Run.
  h.ic->pf.dos.env["VLT_DRIVE_C"] = h.TargetDrive();
  h.ic->pf.dos.env["VLT_DRIVE_E"] = h.TargetDrive();
  h.con.snapshotOnRead = true;
  h.con.Key(' ');
  h.con.Type("a");
  h.con.Key(kEnter);  // the source diskette: the bell, asked again
  h.con.Type("e");
  h.con.Key(kEnter);  // 1500 - 1000 < 1024: the 101 box
  h.con.Key(' ');
  h.con.Type("d");
  h.con.Key(kEnter);
  h.con.Key(kEsc);
  h.con.Key(kEsc);
  EXPECT_EQ(h.Run(), 0);
  bool listed = false, noRoom = false;
  for (const Screen& s : h.con.snapshots) {
    // The list leaves out A:, the source diskette, but still names E:, whose lack of room shows
    // only once it is chosen.
    listed = listed || Find(s, " Available drives are:  B: C: D: E: ").first != 0;
    noRoom = noRoom || (ShowsAt(s, 35, 13, " I/O ERROR ") &&
                        ShowsAt(s, 26, 15, "    Can't write to disk,") &&
                        ShowsAt(s, 26, 16, "    not enough disk space.") &&
                        ShowsAt(s, 26, 18, "         Hit any key..."));
  }
  EXPECT_TRUE(listed);
  EXPECT_TRUE(noRoom);
  EXPECT_EQ(h.ic->run.sourceDirectory, "A:\\PKG");
  int bells = 0;
  // A comparison adds 1 for a 1000 Hz tone and 0 for any other.
  for (const ToneStep& t : h.con.tones) bells += t.hz == 1000;
  EXPECT_EQ(bells, 2);  // the refused letter, the 101 box
  // The drive was accepted before the two Esc keys aborted at the directory question, so the last
  // choice is still recorded.
  EXPECT_EQ(h.ic->run.targetDrive, 'D');
}

// README.TXT lies in the source directory but not in the package's list, and the installer's own
// file is not listed either; both must survive. The keys follow the order of the prompts: the
// Missing Files box, then the deletion question, then the end box.
TEST(InstallerFiles, TheDeletionOfferDeletesExactlyTheCopiedFiles) {
  ins::Package p = TestPackage({"ONE.TXT", "GONE.TXT", "TWO.TXT"});
  p.offerDeletion = true;
  InstallHarness h(p);
  h.WriteSource("ONE.TXT", 10);
  h.WriteSource("TWO.TXT", 10);
  h.WriteSource("README.TXT", 10);
  h.con.Key(' ');
  h.con.Key('y');
  h.con.Type("d");
  h.con.Key(kEnter);
  h.con.Key(kEnter);
  h.con.Key(' ');  // Missing Files box
  h.con.Key('y');  // delete
  h.con.Key(' ');  // end box
  EXPECT_EQ(h.Run(), 0);
  EXPECT_FALSE(InstallHarness::HostExists(h.SourceDir() + "/ONE.TXT"));
  EXPECT_FALSE(InstallHarness::HostExists(h.SourceDir() + "/TWO.TXT"));
  EXPECT_TRUE(InstallHarness::HostExists(h.SourceDir() + "/README.TXT"));
  EXPECT_TRUE(InstallHarness::HostExists(h.SourceDir() + "/install"));
  // The copies are checked too, since deleting the sources is right only if the target holds the
  // files.
  EXPECT_TRUE(InstallHarness::HostExists(h.TargetDrive() + "/TESTPKG/ONE.TXT"));
  EXPECT_TRUE(InstallHarness::HostExists(h.TargetDrive() + "/TESTPKG/TWO.TXT"));
}

// When the terminal does not accept typed-ahead keys, the command is printed for the user instead,
// without the added Enter. The installation itself has succeeded, so the exit code stays 0.
TEST(InstallerFiles, KeystrokesTheTerminalRefusesAreShownToType) {
  ins::Package p = TestPackage({"ONE.TXT"});
  p.keystrokes = "CD \\TESTPKG";
  InstallHarness h(p);
  h.WriteSource("ONE.TXT", 10);
  h.con.acceptTypeAhead = false;
  h.StartOn("d", "\\TESTPKG");
  h.con.Key(' ');
  EXPECT_EQ(h.Run(), 0);
  EXPECT_EQ(h.plain, (std::vector<std::string>{"To finish the installation, please type:",
                                               "  CD \\TESTPKG"}));
  EXPECT_EQ(h.con.typedAhead, "");
}

// With checkFiles on, the message names the archive; with it off, the shorter text without the
// name appears. Both ways end with exit code 0 after the one key at the start window.
TEST(InstallerZip, AMissingArchiveEndsWithTheMessage) {
  for (bool check : {true, false}) {
    ins::Package p = TestPackage({});
    p.zipName = "PKG.EXE";
    p.checkFiles = check;
    InstallHarness h(p);
    h.con.Key(' ');
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.plain, (std::vector<std::string>{
                           check ? "%ZIP executable file PKG.EXE not found in current directory"
                                 : "ZIP executable file not found in current directory"}));
  }
}

// The directory holds a semicolon and blanks, which a shell would split into separate commands if
// the text reached it unquoted. It must end up as one directory name, converted to upper case like
// any other.
TEST(InstallerZip, TheArchiveRunsInTheTargetWithItsPathAsOneArgument) {
  ins::Package p = TestPackage({});
  p.zipName = "PKG.EXE";
  InstallHarness h(p);
  // A stand-in archive that notes its arguments and where it runs.
  InstallHarness::WriteHost(h.SourceDir() + "/PKG.EXE",
                            "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > ARGS.TXT\n"
                            "pwd >> ARGS.TXT\n");
  // The script needs its execute bit, or it could not be started as a program.
  std::filesystem::permissions(h.SourceDir() + "/PKG.EXE", std::filesystem::perms::owner_all);
  h.StartOn("d", "\\ZIPPED; rm -rf x");
  h.con.Key(' ');  // Press a key to return...
  EXPECT_EQ(h.Run(), 0);
  const std::string dir = h.TargetDrive() + "/ZIPPED; RM -RF X";
  // The brackets show where each argument begins and ends: the archive receives only -o, and
  // learns the target from its current directory, which the pwd line records. The expected path is
  // made canonical so that links in the host path do not matter.
  EXPECT_EQ(InstallHarness::ReadHost(dir + "/ARGS.TXT"),
            "[-o]\n" + std::filesystem::canonical(dir).string() + "\n");
  EXPECT_EQ(h.plain, (std::vector<std::string>{" Executing C:\\PKG\\PKG.EXE", "",
                                               "Press a key to return...", "",
                                               "End of installation"}));
}

// OUT.TXT in the target proves that the archive ran before it was deleted. Two keys follow the
// run: one for the "Press a key to return" prompt, one for the deletion question.
TEST(InstallerZip, TheArchiveIsDeletedOnRequestAfterItRan) {
  ins::Package p = TestPackage({});
  p.zipName = "PKG.EXE";
  p.offerDeletion = true;
  InstallHarness h(p);
  InstallHarness::WriteHost(h.SourceDir() + "/PKG.EXE", "#!/bin/sh\necho extracted > OUT.TXT\n");
  std::filesystem::permissions(h.SourceDir() + "/PKG.EXE", std::filesystem::perms::owner_all);
  h.con.snapshotOnRead = true;
  h.StartOn("d", "\\Z");
  h.con.Key(' ');  // Press a key to return...
  h.con.Key('y');  // delete the archive
  EXPECT_EQ(h.Run(), 0);
  EXPECT_EQ(InstallHarness::ReadHost(h.TargetDrive() + "/Z/OUT.TXT"), "extracted\n");
  EXPECT_FALSE(InstallHarness::HostExists(h.SourceDir() + "/PKG.EXE"));
  // The archive runs on the plain terminal, so the console has to take the screen back once to
  // draw the deletion question.
  EXPECT_EQ(h.con.takeBacks, 1);
  // The y is the last key read, so the last snapshot shows the question it answers. The question
  // names the source directory, where the archive lies, not the target.
  const Screen& asked = h.con.snapshots.back();
  EXPECT_TRUE(ShowsAt(asked, 9, 18,
                      " Do you wish to delete the executable ZIP file in the directory"));
  EXPECT_TRUE(ShowsAt(asked, 9, 19, " C:\\PKG?"));
  EXPECT_TRUE(ShowsAt(asked, 9, 21, " [y/N]: "));
}

}  // namespace
}  // namespace vlt::test
