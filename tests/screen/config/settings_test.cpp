// The settings block: the values it ships with, and the write into the
// executable: found backwards from the remembered position or the end, the
// file's date and time kept, and a file left untouched when the block is not
// found or the write fails.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "config_fixture.h"

namespace vlt::test {
namespace {

TEST(Settings, TheBlockShipsWithItsValuesAndOnlyAHashOfThePassword) {
  const uint8_t* b = settings::ShippedBlock();
  const uint8_t marker[] = {10, 0xEC, 0xEA, 0xF9, 0xFC, 0xB0, 0xF7, 0xF8, 0xFD, 0xE1, 0xE3};
  EXPECT_EQ(std::memcmp(b, marker, sizeof marker), 0);
  EXPECT_EQ(b[stored::kWindowSound], 0);
  EXPECT_EQ(b[stored::kErrorSound], 1);
  EXPECT_EQ(b[stored::kEditPassword], 0);
  EXPECT_EQ(b[stored::kColourSetting], 3);
  EXPECT_EQ(b[stored::kTransfer], 1);
  EXPECT_EQ(b[stored::kEditorPassword], 0);
  EXPECT_EQ(settings::DecodeSettings(b).blockPosition, 0);

  CalcHarness h;
  LoadSettings(h.c->tk, h.c->settings, h.c->config);
  EXPECT_FALSE(h.c->tk.windowSound);
  EXPECT_TRUE(h.c->tk.errorSound);
  EXPECT_EQ(h.c->tk.colourSetting, 3);
  EXPECT_FALSE(h.c->settings.passwordOn);
  EXPECT_TRUE(h.c->settings.transferConfirm);
  EXPECT_TRUE(PasswordMatches(h.c->settings.editorPassword, "Tulip"));
}

TEST(Settings, DecodedAndEncodedAgainTheBlockKeepsEveryByte) {
  std::vector<uint8_t> block(settings::ShippedBlock(), settings::ShippedBlock() + kSettingsBlockSize);
  for (int i = stored::kPasswordHash + kPasswordHashBytes; i < stored::kWindowSound; ++i)
    block[i] = static_cast<uint8_t>(i);  // reserved bytes a later build may use
  block[stored::kWindowSound] = 7;     // off, though not 0
  block[stored::kTransfer] = 9;        // auto, though not 0
  block[stored::kColourSetting] = 5;
  block[stored::kEditorPassword] = 1;
  block[stored::kEditorPassword + 1] = 'x';
  block[stored::kBlockPosition] = 0x34;
  block[stored::kBlockPosition + 1] = 0x12;
  const Settings decoded = settings::DecodeSettings(block.data());
  EXPECT_FALSE(decoded.windowSound);
  EXPECT_FALSE(decoded.transferConfirm);
  EXPECT_EQ(decoded.colourSetting, 5);
  EXPECT_EQ(decoded.blockPosition, 0x1234);
  std::vector<uint8_t> out = block;
  settings::EncodeSettings(decoded, out.data());
  EXPECT_EQ(out, block);

  Settings changed = decoded;
  changed.windowSound = true;
  changed.transferConfirm = true;
  changed.errorSound = false;
  settings::EncodeSettings(changed, out.data());
  for (int i = 0; i < kSettingsBlockSize; ++i) {
    const int expected = i == stored::kWindowSound || i == stored::kTransfer ? 1
                         : i == stored::kErrorSound                            ? 0
                                                                                 : block[i];
    EXPECT_EQ(out[i], expected) << "offset " << i;
  }
}

// Runs WriteSettings with window sound on and the BlockPosition set as given.
bool Write(ConfigRun& r, int32_t blockPosition) {
  r.h.c->settings.blockPosition = blockPosition;
  r.h.c->settings.windowSound = true;
  return r.h.Call([](CalcContext& c) { WriteSettings(c.tk, c.settings, c.config); });
}

TEST(WriteSettings, FindsTheBlockBackwardsFromTheRememberedPositionOrTheEnd) {
  const struct {
    int32_t position;
    bool written;
  } cases[] = {
      {0, true},                     // a fresh executable: from the end of the file
      {kBlockAt + 11, true},         // the position the last write remembered
      {kBlockAt + 500, true},        // a wrong position after the block
      {kBlockAt - 5, false},         // a wrong position before the block: silently nothing
  };
  for (const auto& k : cases) {
    ConfigRun r;
    ASSERT_TRUE(Write(r, k.position)) << k.position;
    if (k.written) {
      EXPECT_EQ(r.FileByte(stored::kWindowSound), 1) << k.position;
      EXPECT_EQ(settings::DecodeSettings(reinterpret_cast<const uint8_t*>(r.FileBlock().data())).blockPosition,
                kBlockAt + 11)
          << k.position;
      EXPECT_EQ(r.Program().size(), r.program.size());
    } else {
      EXPECT_EQ(r.Program(), r.program) << k.position;
    }
  }
}

TEST(WriteSettings, KeepsTheFilesDateTimeAndModeAndLeavesNoTemporaryFile) {
  ConfigRun r;
  const std::string host = r.h.dir.File("vlt");
  chmod(host.c_str(), 0755);
  const struct timespec times[2] = {{1300000000, 0}, {1300000000, 500000000}};
  utimensat(AT_FDCWD, host.c_str(), times, 0);
  ASSERT_TRUE(Write(r, 0));
  struct stat st {};
  stat(host.c_str(), &st);
  EXPECT_EQ(st.st_mtim.tv_sec, 1300000000);
  EXPECT_EQ(st.st_mtim.tv_nsec, 500000000);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
  EXPECT_EQ(r.FileByte(stored::kWindowSound), 1);
  EXPECT_FALSE(r.h.Exists(".vlt.XXXXXX"));
  int hidden = 0;
  for (const auto& e : std::filesystem::directory_iterator(r.h.dir.path))
    hidden += e.path().filename().string()[0] == '.' ? 1 : 0;
  EXPECT_EQ(hidden, 0);
}

TEST(WriteSettings, AnExecutableWithoutTheMarkerIsLeftAlone) {
  ConfigRun r;
  std::string noMarker = r.program;
  noMarker[kBlockAt + 3] = 'x';
  r.WriteProgram(noMarker);
  ASSERT_TRUE(Write(r, 0));
  EXPECT_EQ(r.Program(), noMarker);
  EXPECT_TRUE(r.h.con.snapshots.empty()) << "no message, no key";
}

TEST(WriteSettings, AWriteProtectedDriveIsReportedAndTheFileStaysWhole) {
  ConfigRun r(false, {{"VLT_DRIVE_C_READONLY", "1"}});
  r.h.con.Type("xra ");  // a wrong key, Retry, Abort, then the key that closes the notice
  ASSERT_TRUE(Write(r, 0));
  ASSERT_EQ(r.h.con.snapshots.size(), 4u);
  EXPECT_TRUE(Shows(r.h.con.snapshots[0], " Disk is write-protected,"));
  EXPECT_TRUE(Shows(r.h.con.snapshots[2], " Disk is write-protected,")) << "asked again after Retry";
  EXPECT_TRUE(Shows(r.h.con.snapshots[3], " Settings cannot be saved;"));
  EXPECT_EQ(r.Program(), r.program);
  EXPECT_FALSE(Shows(r.h.screen(), " Please wait...")) << "the box is closed";
}

TEST(WriteSettings, AMissingExecutableIsReportedAndNothingIsWritten) {
  ConfigRun r;
  std::filesystem::remove(r.h.dir.File("vlt"));
  r.h.con.Type("  ");
  ASSERT_TRUE(Write(r, 0));
  EXPECT_TRUE(Shows(r.h.con.snapshots.at(0), " ERROR "));
  EXPECT_TRUE(Shows(r.h.con.snapshots.at(1), " they hold for this run only"));
  EXPECT_FALSE(r.h.Exists("vlt"));
}

TEST(WriteSettings, AnExecutableThatCannotBeWrittenIsReportedAndKeptAsItWas) {
  const struct {
    const char* what;
    void (*prepare)(ConfigRun& r, int& lockFd);
    const char* keys;
    const char* box;  // "" for none before the notice
  } cases[] = {
      {"no write permission",
       [](ConfigRun& r, int&) { chmod(r.h.dir.File("vlt").c_str(), 0555); }, "a ",
       " Disk is write-protected,"},
      {"another copy writing its settings",
       [](ConfigRun& r, int& fd) {
         fd = open(r.h.dir.File("vlt").c_str(), O_RDONLY);
         flock(fd, LOCK_EX);
       },
       "a ", " Sharing violation,"},
      {"outside every drive", [](ConfigRun& r, int&) { r.h.c->pf.dos.programHostPath = "/elsewhere/vlt"; },
       " ", ""},
  };
  for (const auto& k : cases) {
    ConfigRun r;
    int lockFd = -1;
    k.prepare(r, lockFd);
    r.h.con.Type(k.keys);
    ASSERT_TRUE(Write(r, 0)) << k.what;
    const auto& shots = r.h.con.snapshots;
    ASSERT_FALSE(shots.empty()) << k.what;
    if (*k.box != '\0') {
      EXPECT_TRUE(Shows(shots.front(), k.box)) << k.what;
    }
    EXPECT_TRUE(Shows(shots.back(), " Settings cannot be saved;")) << k.what;
    EXPECT_TRUE(Shows(shots.back(), " they hold for this run only")) << k.what;
    EXPECT_EQ(r.Program(), r.program) << k.what;
    if (lockFd >= 0) close(lockFd);
  }
}

TEST(WriteSettings, GoIntoTheRunningFileBesideAnotherSpellingOfIt) {
  ConfigRun r;
  const std::string other = std::string(kProgramSize, 'V');
  std::ofstream(r.h.dir.File("VLT"), std::ios::binary) << other;  // sorts before "vlt"
  ASSERT_TRUE(Write(r, 0));
  EXPECT_EQ(r.FileByte(stored::kWindowSound), 1);
  EXPECT_EQ(r.h.ReadBytes("VLT"), other);
}

// Two copies of the program started from one executable: what the other wrote
// after this one started stays, and this one's own changes, a later one over an
// earlier one, go in.
TEST(WriteSettings, KeepsWhatAnotherCopyWroteMeanwhile) {
  ConfigRun r;
  std::string program = r.Program();
  program[kBlockAt + stored::kErrorSound] = 0;  // the other copy turned error sound off
  program[kBlockAt + stored::kColourSetting] = 2;
  r.WriteProgram(program);

  ASSERT_TRUE(Write(r, 0));  // this one turns window sound on
  EXPECT_EQ(r.FileByte(stored::kWindowSound), 1);
  EXPECT_EQ(r.FileByte(stored::kErrorSound), 0);
  EXPECT_EQ(r.FileByte(stored::kColourSetting), 2);

  r.h.c->settings.windowSound = false;  // and off again
  r.h.c->settings.transferConfirm = false;
  ASSERT_TRUE(r.h.Call([](CalcContext& c) { WriteSettings(c.tk, c.settings, c.config); }));
  EXPECT_EQ(r.FileByte(stored::kWindowSound), 0);
  EXPECT_EQ(r.FileByte(stored::kTransfer), 0);
  EXPECT_EQ(r.FileByte(stored::kErrorSound), 0);
  EXPECT_EQ(r.FileByte(stored::kColourSetting), 2);
  EXPECT_TRUE(r.h.c->settings.errorSound) << "this run keeps the settings it shows";
}

}  // namespace
}  // namespace vlt::test
