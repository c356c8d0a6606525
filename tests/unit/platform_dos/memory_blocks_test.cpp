// Large blocks are kept for reuse, but never at the cost of an allocation the
// system could still give.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/machine.h"
#include "platform/memory_blocks.h"

namespace vlt {
namespace {

TEST(MemoryBlocks, AGivenBackBlockServesTheNextOfItsSizeWithItsBytesWritable) {
  void* a = AllocateBlock(2 * kHugeBlockBytes);
  ASSERT_NE(a, nullptr);
  std::memset(a, 0x5a, 2 * kHugeBlockBytes);
  FreeBlock(a, 2 * kHugeBlockBytes);
  void* b = AllocateBlock(2 * kHugeBlockBytes);
  ASSERT_NE(b, nullptr);
  std::memset(b, 0xa5, 2 * kHugeBlockBytes);
  void* small = AllocateBlock(1000);
  ASSERT_NE(small, nullptr);
  FreeBlock(small, 1000);
  FreeBlock(b, 2 * kHugeBlockBytes);
}

TEST(MemoryBlocks, KeptBlocksOfOneSizeGoBackWhenAnotherSizeFindsNoRoom) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // In a child, so the limit does not reach the other tests: room for about 48 MiB more.
    struct rlimit rl;
    getrlimit(RLIMIT_AS, &rl);
    rl.rlim_cur = static_cast<rlim_t>(ProcKiloBytes("/proc/self/status", "VmSize") + (48 << 20));
    setrlimit(RLIMIT_AS, &rl);
    const size_t large = 2 * kHugeBlockBytes, smaller = kHugeBlockBytes;
    std::vector<void*> blocks;
    for (void* b; (b = AllocateBlock(large)) != nullptr;) blocks.push_back(b);
    for (void* b : blocks) FreeBlock(b, large);  // all kept: the limit is far below the keeping's
    int got = 0;
    for (void* b; got < 16 && (b = AllocateBlock(smaller)) != nullptr; ++got) std::memset(b, 1, smaller);
    _exit(blocks.size() >= 4 && got == 16 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace vlt
