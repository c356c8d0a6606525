// What a failing file call hands back: its DOS code, and beside it the host path
// and errno of the host call that failed, or what stood there; a call the program
// should never make is an internal error, not a DOS code. A Dos owns its locks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "dos_fixture.h"
#include "platform/dos.h"

namespace vlt {
namespace {

using test::ScratchDrive;

TEST(DosError, AHostFailureKeepsItsPathAndErrnoBesideTheCode) {
  ScratchDrive s;
  s.Put("A.DAT", "bytes");
  s.MakeDir("SUB");
  DosFile f;
  auto openRead = [&](const std::string& path) { return HostOpenRead(path, 1, f); };
  auto create = [&](const std::string& path) { return HostCreate(path, 1, f); };
  const struct {
    const char* what;
    std::function<DosStatus(const std::string&)> call;
    std::string path;
    int code;
    std::string hostPath;
    int sysErrno;
    const char* kind;
  } cases[] = {
      {"missing file", openRead, s.Host("NONE.DAT"), dos::kFileNotFound, s.Host("NONE.DAT"), ENOENT, nullptr},
      {"through a file", openRead, s.Host("A.DAT/X"), dos::kPathNotFound, s.Host("A.DAT/X"), ENOTDIR, nullptr},
      {"a directory", openRead, s.Host("SUB"), dos::kAccessDenied, s.Host("SUB"), EISDIR, nullptr},
      {"a device", openRead, "/dev/null", dos::kAccessDenied, "/dev/null", 0, "a device"},
      {"create in a missing directory", create, s.Host("NODIR/A.DAT"), dos::kPathNotFound,
       s.Host("NODIR"), ENOENT, nullptr},
      {"create over a device", create, "/dev/null", dos::kAccessDenied, "/dev/null", 0, "a device"},
  };
  for (const auto& k : cases) {
    const DosStatus r = k.call(k.path);
    EXPECT_EQ(r.code(), k.code) << k.what;
    EXPECT_EQ(static_cast<int>(r), k.code) << k.what << ": the status stands for its code";
    EXPECT_EQ(r.error().hostPath, k.hostPath) << k.what;
    EXPECT_EQ(r.error().sysErrno, k.sysErrno) << k.what << ": " << std::strerror(r.error().sysErrno);
    EXPECT_STREQ(r.error().kind, k.kind) << k.what;
  }
}

TEST(DosError, AFileWithoutReadPermissionGivesEaccess) {
  ScratchDrive s;
  s.Put("LOCKED.DAT", "bytes");
  chmod(s.Host("LOCKED.DAT").c_str(), 0200);
  DosFile f;
  const DosStatus r = DosOpenRead(s.dos, "LOCKED.DAT", 1, f);
  if (r.ok()) GTEST_SKIP() << "this user reads a file without read permission (root)";
  EXPECT_EQ(r.code(), dos::kAccessDenied);
  EXPECT_EQ(r.error().sysErrno, EACCES);
  EXPECT_EQ(r.error().hostPath, s.Host("LOCKED.DAT"));
}

// A bad handle or a call out of order is a fault of the program: never DOS code 5,
// which a screen would show as " Not a valid filename".
TEST(DosError, CallsThatCannotBeAreInternalErrors) {
  ScratchDrive s;
  s.Put("A.DAT", "bytes");
  char buf[8];
  const unsigned char* records = nullptr;
  unsigned char* room = nullptr;
  int n = 0;
  DosFile closed, reading, created;
  ASSERT_EQ(DosOpenRead(s.dos, "A.DAT", 1, reading), dos::kOk);
  ASSERT_EQ(DosCreate(s.dos, "NEW.DAT", 1, created), dos::kOk);
  const struct {
    const char* what;
    std::function<DosStatus()> call;
  } cases[] = {
      {"read a closed file", [&] { return DosRead(closed, buf); }},
      {"write a closed file", [&] { return DosWrite(closed, buf); }},
      {"seek a closed file", [&] { return DosSeek(closed, 0); }},
      {"buffered read of a closed file", [&] { return DosReadBuffered(closed, 1, records, n); }},
      {"write a file open for reading", [&] { return DosWrite(reading, buf); }},
      {"room in a file open for reading", [&] { return DosRecordRoom(reading, room, n); }},
      {"read a negative count", [&] { return DosRead(reading, buf, -1); }},
      {"commit more than the room", [&] { return DosCommitRecords(created, 1 << 30); }},
      {"the mode of a closed file", [&] { return DosTakeMode(created, closed); }},
      {"open with no record size", [&] { DosFile f; return DosOpenRead(s.dos, "A.DAT", 0, f); }},
      {"create with no record size", [&] { DosFile f; return DosCreate(s.dos, "B.DAT", 0, f); }},
  };
  for (const auto& k : cases) {
    const DosStatus r = k.call();
    EXPECT_TRUE(r.internal()) << k.what;
    EXPECT_EQ(r.code(), dos::kInternalError) << k.what;
  }
  EXPECT_EQ(DosClose(created), dos::kOk) << "a refused commit takes nothing from the file";
}

TEST(DosOwner, ADosIsNeverCopiedAndItsLocksEndWithIt) {
  static_assert(!std::is_copy_constructible_v<Dos> && !std::is_copy_assignable_v<Dos>);
  static_assert(std::is_nothrow_move_constructible_v<Dos>);
  ScratchDrive s;
  s.Put("PARTS.DAT", "x");
  Dos other = s.dos.Peer();
  EXPECT_TRUE(other.locks.empty());
  EXPECT_EQ(other.env, s.dos.env);
  EXPECT_EQ(other.hostCwd, s.dos.hostCwd);

  auto first = std::make_unique<Dos>(s.dos.Peer());
  ASSERT_EQ(DosLockFile(*first, "PARTS.DAT"), dos::kOk);
  // A moved Dos takes its locks along; the one it leaves holds none to close.
  Dos moved = std::move(*first);
  first.reset();
  EXPECT_EQ(DosLockFile(other, "PARTS.DAT"), dos::kSharingViolation);
  // Assigned over, a Dos lets go of the locks it held.
  moved = s.dos.Peer();
  EXPECT_EQ(DosLockFile(other, "PARTS.DAT"), dos::kOk);
  {
    Dos third = s.dos.Peer();
    EXPECT_EQ(DosLockFile(third, "PARTS.DAT"), dos::kSharingViolation);
    DosUnlockFile(other, "PARTS.DAT");
    ASSERT_EQ(DosLockFile(third, "PARTS.DAT"), dos::kOk);
  }
  EXPECT_EQ(DosLockFile(other, "PARTS.DAT"), dos::kOk) << "the lock ended with its Dos";
}

}  // namespace
}  // namespace vlt
