// A calculator run on the headless console, in a temporary directory that is
// drive C: and the current directory (C:\). Build files there, script keys,
// run the whole program or one procedure, then look at the screen and files.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/context.h"
#include "support/screen_test.h"

namespace vlt::test {

struct ChipLine {  // one record of a test DataFile or DataBase
  int16_t item;
  std::string part, maker;
  int16_t qty;       // DataFile only
  double maxVcc, assignedVcc, typIcc, maxIcc;  // assignedVcc: DataFile only
  int16_t pins;
};

// The worked example of the processing tests: one DataFile at 5 V, 2 x (10 mA typ,
// 20 mA max) and 1 x (5, 5).
inline const std::vector<ChipLine> kExample = {{1, "74HC00", "TI", 2, 6.0, 5.0, 10, 20, 14},
                                               {2, "74HC04", "NXP", 1, 6.0, 5.0, 5, 5, 14}};
// A second DataFile, at 12 V: 4 x (70 mA typ, 100 mA max).
inline const std::vector<ChipLine> kSecond = {{1, "LM324", "ST", 4, 32.0, 12.0, 70, 100, 14}};

struct CalcHarness {
  TempDir dir;
  HeadlessConsole con;
  std::unique_ptr<CalcContext> c;

  // A fresh context: headless console attached, toolkit initialised with the
  // calculator's profile (colour, ColourSetting 3), DOS env {VLT_DRIVE_C=dir} plus extra.
  explicit CalcHarness(const std::vector<std::pair<std::string, std::string>>& extraEnv = {});
  Screen& screen() { return c->pf.screen; }
  // A fresh program in the same directory and on the same console (keys, clock and
  // records kept), as when the user starts the calculator again.
  void Restart();

  // Runs the whole program with these arguments (argv[0] is added); returns the exit
  // code, or -1 after failing the test when the key script ran out.
  int Run(const std::vector<std::string>& args = {});
  // Runs one procedure of the program on this context the same way.
  bool Call(const std::function<void(CalcContext&)>& f);

  // Writes the DataFile and puts its records into slot k, as input initialization leaves
  // it (name and DisplayName "C:\\" + file, ASSIGNED Vcc, IsEmpty, the file count).
  void LoadSlot(int k, const std::string& file, double vcc, const std::vector<ChipLine>& lines);
  // Writes the DataBase and puts its records into the DataBase list (name "C:\\" + file).
  void LoadDataBase(const std::string& file, const std::vector<ChipLine>& lines);

  // Files in the directory.
  void WriteDataFile(const std::string& name, double assignedVcc, const std::vector<ChipLine>& lines);
  void WriteDataBase(const std::string& name, const std::vector<ChipLine>& lines);
  std::string ReadBytes(const std::string& name) const;  // "" when missing
  bool Exists(const std::string& name) const;

 private:
  void Setup(const std::vector<std::pair<std::string, std::string>>& extraEnv);
};

// A list of the kind holding these records.
RecordList ListOf(FileKind kind, const std::vector<ChipLine>& lines);

}  // namespace vlt::test
