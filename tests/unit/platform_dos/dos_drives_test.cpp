// Drives: free space, diskette probes, and drives whose directory is missing.
#include <gtest/gtest.h>

#include <utility>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

TEST(DosDrives, FreeSpaceComesFromTheSettingOrTheHost) {
  ScratchDrive s;
  s.MakeDir("e");
  s.dos.env["VLT_DRIVE_C_FREE"] = "5000";
  s.dos.env["VLT_DRIVE_E"] = s.Host("e");
  s.dos.env["VLT_DRIVE_F"] = s.Host("e");
  s.dos.env["VLT_DRIVE_F_NOTREADY"] = "1";
  s.dos.env["VLT_DRIVE_G"] = s.Host("missing");
  EXPECT_EQ(DosDiskFree(s.dos, 0), 5000);   // the default drive
  EXPECT_EQ(DosDiskFree(s.dos, 3), 5000);
  EXPECT_GT(DosDiskFree(s.dos, 5), 0);      // E: from the host file system
  EXPECT_EQ(DosDiskFree(s.dos, 6), -1);     // not ready
  EXPECT_EQ(DosDiskFree(s.dos, 7), -1);     // directory missing: not ready
  EXPECT_EQ(DosDiskFree(s.dos, 1), -1);     // empty diskette drive
  EXPECT_EQ(DosDiskFree(s.dos, 17), -1);    // Q: invalid
  DosFile f;
  EXPECT_EQ(DosOpenRead(s.dos, "G:\\X", 1, f), dos::kDriveNotReady);
  EXPECT_EQ(DosVersion(), 622);
}

TEST(DosDrives, TheDisketteANameNames) {
  const std::pair<const char*, int> cases[] = {
      {"A:X.DAT", 0}, {"a:\\vlt.exe", 0}, {"B:\\DATA\\X.DAT", 1}, {"b:x", 1},
      {"C:\\VLT\\A:", 0},  // anywhere in the name, as the drive checks look for it
      {"C:\\VLT.EXE", -1},   {"X.DAT", -1}, {"", -1}, {"A", -1},
  };
  for (const auto& [name, diskette] : cases) EXPECT_EQ(DisketteOf(name), diskette) << name;
}

TEST(DosDrives, DisketteProbe) {
  ScratchDrive s;
  struct Case {
    const char* what;
    const char* setting;  // extra VLT_DRIVE_A_ setting, "" for none, nullptr for unmapped
    int expect;
    int expectReading;  // the probe without its write-back
  };
  const Case cases[] = {
      {"unmapped", nullptr, 128, 128},
      {"mapped", "", 0, 0},
      {"write-protected", "READONLY", 3, 0},
      {"not ready", "NOTREADY", 128, 128},
  };
  for (const Case& c : cases) {
    Dos d = s.dos.Peer();
    if (c.setting != nullptr) d.env["VLT_DRIVE_A"] = s.root;
    if (c.setting != nullptr && *c.setting) d.env[std::string("VLT_DRIVE_A_") + c.setting] = "1";
    EXPECT_EQ(DosProbeDiskette(d, 0), c.expect) << c.what;
    EXPECT_EQ(DosProbeDiskette(d, 0, false), c.expectReading) << c.what << ", reading";
  }
  EXPECT_EQ(DosProbeDiskette(s.dos, 1), 128);
  EXPECT_EQ(DosProbeDiskette(s.dos, 2), -1);
}

}  // namespace
}  // namespace vlt
