// A calculator context on the headless console for the file-handling
// procedures: drive C: is a temporary directory and the current directory,
// the three record lists exist, and every key read and every pause keeps a
// copy of the screen, so boxes that close themselves can still be looked at.
// A hook before each key read lets a test change the drives mid-dialog
// (a diskette put into drive A: before Retry).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/context.h"
#include "support/calc_harness.h"
#include "support/screen_test.h"

namespace vlt::test {

// The headless console with a call before every key read (its index from 0).
class HookedConsole : public HeadlessConsole {
 public:
  std::function<void(int readIndex)> beforeRead;
  int reads = 0;
  KeyCode ReadKey(const Screen& s) override {
    if (beforeRead) beforeRead(reads);
    ++reads;
    return HeadlessConsole::ReadKey(s);
  }
};

struct DataIoTest : ::testing::Test {
  CalcHarness h;
  HookedConsole con;

  DataIoTest() {
    h.c->pf.console = &con;
    FailOnExhaustedKeys(con);
    con.snapshotOnRead = true;
    con.snapshotOnPause = true;
    CalcContext& c = *h.c;
    c.data.dataBase.name = "CHIP.BSE";
    c.data.dataBase.list = CreateEmptyList(FileKind::DataBase);
    for (FileState& s : c.data.input) s.list = CreateEmptyList(FileKind::DataFile);
  }
  CalcContext& c() { return *h.c; }
  const std::string& Dir() const { return h.dir.path; }
  void SetEnv(const std::string& name, const std::string& value) { h.c->pf.dos.env[name] = value; }

  // A directory inside the temporary directory (host path returned).
  std::string MakeDir(const std::string& rel) {
    std::string p = h.dir.File(rel);
    std::filesystem::create_directories(p);
    return p;
  }

  // Runs f with the key script; true when it returned without running out of keys.
  bool Call(const std::function<void(CalcContext&)>& f) { return h.Call(f); }

  // Every screen kept, key reads first, then pauses.
  std::vector<const Screen*> Kept() const {
    std::vector<const Screen*> all;
    for (const Screen& s : con.snapshots) all.push_back(&s);
    for (const Screen& s : con.pauseSnapshots) all.push_back(&s);
    return all;
  }
  // The first kept screen showing text at (col, row), or nullptr.
  const Screen* Seen(int col, int row, const std::string& text) const {
    for (const Screen* s : Kept())
      if (TextAt(*s, col, row, static_cast<int>(text.size())) == text) return s;
    return nullptr;
  }
  // The first kept screen showing text anywhere, or nullptr.
  const Screen* SeenAnywhere(const std::string& text) const {
    for (const Screen* s : Kept())
      if (Find(*s, text).first != 0) return s;
    return nullptr;
  }
  // How many error bells (1000 Hz) rang.
  int ErrorBells() const {
    int n = 0;
    for (const ToneStep& t : con.tones) n += t.hz == 1000;
    return n;
  }

  // A node of test data appended to a list.
  static void AddChip(RecordList& list, int16_t item, const std::string& part) {
    RecordNode* n = AppendRecord(list);
    SetItemNumber(*n, item);
    SetPartNumber(*n, part);
  }
};

// Fails with the screen dump unless some kept screen shows text at (col, row).
#define EXPECT_SEEN(col, row, text)                                                \
  EXPECT_TRUE(Seen(col, row, text) != nullptr)                                     \
      << "never shown at " << (col) << "," << (row) << ": \"" << (text) << "\"\n" \
      << DumpScreen(h.screen())

}  // namespace vlt::test
