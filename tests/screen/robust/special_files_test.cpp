// A named pipe where a DataFile or CHIP.BSE is expected: the program reports
// it as a file it cannot use and goes on; it never waits inside an open, and
// the pipe is neither read nor replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/calc_harness.h"

namespace vlt::test {
namespace {

bool IsFifo(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Lets a run walk out on Esc once its keys are used up, for at most `escapes` keys.
void EscapeWhenDone(CalcHarness& h, int escapes) {
  h.con.onKeysExhausted = [escapes]() mutable {
    if (--escapes < 0) throw KeyScriptExhausted{};
  };
}

TEST(SpecialFiles, ANamedPipeAsTheDataFileIsRefused) {
  CalcHarness h;
  h.con.snapshotOnRead = true;
  h.WriteDataBase("CHIP.BSE", {{1, "7400", "TI", 0, 5.25, 0, 12, 22, 14}});
  ASSERT_EQ(0, mkfifo(h.dir.File("PIPE.DAT").c_str(), 0644));
  h.con.Type("PIPE\r");
  EscapeWhenDone(h, 50);
  EXPECT_EQ(0, h.Run());
  EXPECT_TRUE(IsFifo(h.dir.File("PIPE.DAT")));
  bool reported = false;
  for (const Screen& s : h.con.snapshots) reported = reported || Find(s, "ERROR").first != 0;
  EXPECT_TRUE(reported);
}

TEST(SpecialFiles, ANamedPipeAsChipBseIsNeverWrittenOver) {
  CalcHarness h;
  ASSERT_EQ(0, mkfifo(h.dir.File("CHIP.BSE").c_str(), 0644));
  h.WriteDataFile("SAMPLE.DAT", 5, {{1, "7400", "TI", 2, 5.25, 5, 12, 22, 14}});
  h.con.snapshotOnRead = true;
  h.con.Type(" ");  // the box that refuses the name
  h.con.Type("SAMPLE\r\r0\r");
  EscapeWhenDone(h, 50);
  EXPECT_EQ(0, h.Run());
  EXPECT_TRUE(ShowsAt(h.con.snapshots.at(0), 31, 18, "Not a valid filename"));
  EXPECT_TRUE(IsFifo(h.dir.File("CHIP.BSE")));
}

}  // namespace
}  // namespace vlt::test
