// A calculator run for the fuzz targets: a fresh context on the headless
// console in a directory that is drive C: and the current directory. Once its
// key script is used up the keys read are Esc, Esc, F2, Enter, "0" and Enter over
// and over (leaving a prompt, a data-entry session, a box, the main menu), so
// the program walks out of wherever it is; a run that still reads keys after
// many of those is unwound by an exception, which counts as a hang.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/config/display_texts.h"
#include "calc/context.h"
#include "calc/shell/screen_profile.h"
#include "calc/shell/shell.h"
#include "platform/headless_console.h"

namespace vlt::fuzz {

struct RunHung {};

inline std::string MakeScratchDir() {
  std::string base = std::filesystem::temp_directory_path().string() + "/vlt-fuzz-XXXXXX";
  std::vector<char> name(base.begin(), base.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) std::abort();
  return name.data();
}

inline bool KeepConsole(Platform&) { return true; }

struct ProgramRun {
  HeadlessConsole con;
  std::unique_ptr<CalcContext> c = std::make_unique<CalcContext>();
  int escapesLeft = 400;

  explicit ProgramRun(const std::string& dir) {
    c->pf.console = &con;
    c->pf.attachConsole = KeepConsole;
    c->pf.dos.env["VLT_DRIVE_C"] = dir;
    c->pf.dos.hostCwd = dir;
    c->pf.dos.programHostPath = dir + "/vlt";
    InitToolkit(c->tk, c->pf, CalculatorProfile());
    TakeDisplayTexts(c->tk, c->config);
    con.onKeysExhausted = [this] {
      static const KeyCode kWayOut[] = {{key::kEsc, 0}, {key::kEsc, 0}, {0, key::kF2}, {key::kEnter, 0},
                                        {'0', 0}, {key::kEnter, 0}};
      if (--escapesLeft < 0) throw RunHung{};
      con.keys.push_back(kWayOut[escapesLeft % std::size(kWayOut)]);
    };
  }

  // Runs the whole program; the exit code, or -1 when it did not end (its screen is
  // then printed to stderr).
  int Run() {
    char name[] = "vlt";
    char* argv[] = {name, nullptr};
    try {
      return RunCalculator(*c, 1, argv);
    } catch (const RunHung&) {
      PrintScreen();
      return -1;
    }
  }

  void PrintScreen() const {
    for (int r = 0; r < kScreenRows; ++r) {
      std::string row;
      for (int col = 0; col < kScreenCols; ++col) {
        const uint8_t ch = c->pf.screen.cells[r][col].ch;
        row.push_back(ch >= 32 && ch < 127 ? static_cast<char>(ch) : '#');
      }
      std::fprintf(stderr, "%s\n", row.c_str());
    }
  }
};

// Stops the fuzzer with a message: the input that got here is the finding.
[[noreturn]] inline void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

}  // namespace vlt::fuzz
