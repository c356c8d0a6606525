// A calculator run for the fuzz targets: a fresh context on the headless
// console in a directory that is drive C: and the current directory. Once its
// key script is used up every key read answers Esc, so the program walks out
// of whatever prompt it is in; a run that still reads keys after many of those
// is unwound by an exception, which counts as a hang.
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
    TakeDisplayTexts(*c);
    con.onKeysExhausted = [this] {
      if (--escapesLeft < 0) throw RunHung{};
    };
  }

  // Runs the whole program; the exit code, or -1 when it did not end.
  int Run() {
    char name[] = "vlt";
    char* argv[] = {name, nullptr};
    try {
      return RunCalculator(*c, 1, argv);
    } catch (const RunHung&) {
      return -1;
    }
  }
};

// Stops the fuzzer with a message: the input that got here is the finding.
[[noreturn]] inline void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

}  // namespace vlt::fuzz
