// The calculator's files without a screen: a scratch directory that is drive
// C: and the current directory, a Dos on it, and the DataBase and input slots
// of a run filled from chip lines. Fixture texts of the screen tests are read
// from their folders, so the engine and the screens are held to the same bytes.
#pragma once
#include <string>
#include <vector>

#include "calc/engine/file_state.h"
#include "support/calc_harness.h"

namespace vlt::test {

using EngineEnv = std::vector<std::pair<std::string, std::string>>;

struct SlotFixture {
  TempDir dir;
  Dos dos;
  DataState data;

  explicit SlotFixture(const EngineEnv& env = {});
  // Puts the lines into input slot s as the DataFile `name` at ASSIGNED Vcc vcc.
  void Load(Slot s, const std::string& name, double vcc, const std::vector<ChipLine>& lines);
  std::string Read(const std::string& file) const;  // "" when missing
  void Put(const std::string& file, const std::string& bytes) const;
};

// A fixture file of a screen-test folder ("processing", "example.txt").
std::string ScreenFixture(const std::string& folder, const std::string& name);

}  // namespace vlt::test
