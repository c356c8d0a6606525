// vlt-budget's wording of a file it could not read or write: what the host says
// when a host call failed, what stood there when it was no regular file, else
// the meaning of the DOS code; a replacement's refusal says why it was refused.
#include <gtest/gtest.h>

#include <cerrno>

#include "budget/budget_files.h"

namespace vlt {
namespace {

TEST(FileErrors, EachFailureIsWordedWithThePathAsGiven) {
  const struct { DosStatus failure; const char* reason; } cases[] = {
      {DosStatus::Host(dos::kFileNotFound, "/x/A.DAT", ENOENT), "No such file or directory"},
      {DosStatus::Host(dos::kAccessDenied, "/x/A.DAT", EACCES), "Permission denied"},
      {DosStatus::Host(dos::kAccessDenied, "/x/A.DAT", EISDIR), "Is a directory"},
      {DosStatus::Host(dos::kDiskFull, "/x/A.DAT", ENOSPC), "No space left on device"},
      {DosStatus::Host(dos::kReadPastEnd, "/x/A.DAT", EIO), "Input/output error"},
      {DosError{dos::kAccessDenied, "/dev/null", 0, "a device"}, "a device, not a regular file"},
      {dos::kDiskFull, "disk full"},
      {dos::kSharingViolation, "in use by another program, not written"},
      {dos::kLockViolation, "changed by another program since it was read, not written"},
      {dos::kReadPastEnd, "shorter than it was, changed while it was read"},
      {DosStatus::Internal(), "internal error: a file call out of order"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(FileErrorReason("A.DAT", k.failure), std::string("A.DAT: ") + k.reason) << k.reason;
}

TEST(FileErrors, AReplacementRefusedForItsTargetSaysWhy) {
  EXPECT_EQ(ReplaceErrorReason("OUT", dos::kAccessDenied, "a symbolic link to nothing (/x)"),
            "OUT: a symbolic link to nothing (/x), not written");
  // A failure of the host call itself keeps the host's words.
  EXPECT_EQ(ReplaceErrorReason("OUT", DosStatus::Host(dos::kPathNotFound, "/x", ENOENT), ""),
            "OUT: No such file or directory");
}

}  // namespace
}  // namespace vlt
