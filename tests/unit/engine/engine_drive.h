// The calculator's files without a screen: a scratch directory that is drive
// C: and the current directory, a Dos on it, and the DataBase and input slots
// of a run. Files of records are put there and read back, a second program (a
// peer Dos) holds locks, and fixture texts of the screen tests are read from
// their folders, so the engine and the screens are held to the same bytes.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/file_state.h"
#include "support/calc_harness.h"

namespace vlt::test {

using EngineEnv = std::vector<std::pair<std::string, std::string>>;

struct EngineDrive {
  TempDir dir;
  Dos dos;
  DataState data;

  explicit EngineDrive(const EngineEnv& env = {});
  // A list of `n` parts numbered from 1.
  static RecordList Parts(FileKind kind, int n);
  // Puts the lines into input slot s as the DataFile `name` at ASSIGNED Vcc vcc.
  void Load(Slot s, const std::string& name, double vcc, const std::vector<ChipLine>& lines);
  // A file of `n` records of that kind (ASSIGNED Vcc 4.5 for a DataFile), and `extra`
  // bytes after them.
  void PutList(const std::string& name, FileKind kind, int n, const std::string& extra = "");
  std::string Read(const std::string& file) const;  // "" when missing
  void Put(const std::string& file, const std::string& bytes) const;
  bool Exists(const std::string& file) const;
  // Whether another program could take the file's lock now (it lets it go again).
  bool FreeForOthers(const std::string& file) const;
};

// A fixture file of a screen-test folder ("processing", "example.txt").
std::string ScreenFixture(const std::string& folder, const std::string& name);

}  // namespace vlt::test
