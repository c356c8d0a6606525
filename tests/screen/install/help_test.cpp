// The installer's help windows: each one's first line stands on the window's
// first inner row, and its "Hit any key..." (after an empty line) on the last.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "install/installer_help.h"
#include "support/install_harness.h"

namespace vlt::test {
namespace {

TEST(InstallerHelp, EveryWindowStartsOnItsFirstRow) {
  const struct {
    const char* what;
    std::function<void(Toolkit&)> show;
    int col, row;  // the first inner cell of the window
    const char* first;
    int hitRow;
    size_t shot = 0;  // which window of the call
  } cases[] = {
      {"start window", [](Toolkit& tk) { ins::ShowHelp(tk, 1); }, 21, 17,
       " You are about to start the Install", 21},
      {"drive prompt", [](Toolkit& tk) { ins::ShowHelp(tk, 2); }, 22, 17,
       " Enter the drive letter you want the", 20},
      {"directory prompt", [](Toolkit& tk) { ins::ShowHelp(tk, 3); }, 20, 15,
       " The default directory name is already", 20},
      {"author help", [](Toolkit& tk) { ins::ShowAuthorHelp(tk); }, 3, 4,
       " You can burn in either the Installation files (individual files) or an", 21},
      {"second author help", [](Toolkit& tk) { ins::ShowAuthorHelp(tk); }, 3, 13,
       " Make the desired configuration changes.  The changes take affect immed-", 21, 1},
  };
  for (const auto& k : cases) {
    InstallHarness h(TestPackage({"A.TXT"}, true));
    h.con.snapshotOnRead = true;
    h.con.Type("  ");
    k.show(h.ic->tk);
    const Screen& s = h.con.snapshots.at(k.shot);
    EXPECT_TRUE(ShowsAt(s, k.col, k.row, k.first)) << k.what;
    EXPECT_EQ(Find(s, "Hit any key...").second, k.hitRow) << k.what << "\n" << DumpScreen(s);
  }
}

}  // namespace
}  // namespace vlt::test
