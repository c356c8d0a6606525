// The room estimate of an output or Merger name counts the records of the
// DataFile the command works on: the one it names, or slot 1 for every action
// while one DataFile is loaded. With 1000 bytes free, slot 1's ten records
// need (10 + 8) * 76 = 1368 bytes and are refused; slot 2's one record needs
// 684 and is not, and neither would a count of none (608).
#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace vlt::test {
namespace {

TEST(RoomEstimate, CountsTheDataFileOfTheCommand) {
  const struct {
    const char* what;
    bool two;               // BIG.DAT in slot 1 and SAMPLE.DAT in slot 2, or BIG.DAT alone
    const char* keys;       // the command and the answers up to the name
    const char* prompt;     // the window a refused name is asked again in
    bool refused;
    const char* then;       // the keys that end the action
  } cases[] = {
      {"text export of slot 2", true, "3 2\rLIST\r", " Output File Prompt ", false, " "},
      {"text export of slot 1", true, "3 1\rLIST\r", " Output File Prompt ", true, "\x1b"},
      {"Merger into slot 2", true, "5 2\rBIG\r", " MERGER FILE PROMPT ", false, "\x1b"},
      {"Merger into slot 1", true, "5 1\rSAMPLE\r", " MERGER FILE PROMPT ", true, "\x1b"},
      {"report of the one DataFile", false, "6\ryREPORT\r", " Output File Prompt ", true, "\x1b"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    ShellRun r(Env{{"VLT_DRIVE_C_FREE", "1000"}});
    std::vector<ChipLine> ten;
    for (int16_t i = 1; i <= 10; ++i) ten.push_back({i, "7400", "TI", 1, 5.25, 5, 12, 22, 14});
    r.h.WriteDataFile("BIG.DAT", 5, ten);
    r.h.con.Type(tc.two ? "BIG\rSAMPLE\r" : "BIG\r\r");
    r.h.con.Type(tc.keys);
    const size_t next = r.Mark();
    r.h.con.Type(tc.then);
    r.Command("0");
    ASSERT_EQ(r.h.Run(), 0);
    EXPECT_TRUE(r.h.con.keys.empty());
    EXPECT_EQ(tc.refused, Shows(r.At(next), tc.prompt)) << DumpScreen(r.At(next));
  }
}

}  // namespace
}  // namespace vlt::test
