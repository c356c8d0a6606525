// The configuration menu on the headless console: the settings as shipped,
// a stand-in executable (filler around the shipped settings block) as the
// program's own file, and the menu opened as the main loop opens it.
#pragma once
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>

#include "calc/config/config_menu.h"
#include "calc/config/config_windows.h"
#include "calc/config/settings.h"
#include "calc/config/settings_block.h"
#include "support/calc_harness.h"
#include "toolkit/windows.h"

namespace vlt::test {

constexpr int64_t kBlockAt = 5000;      // where the stand-in executable holds the block
constexpr int64_t kProgramSize = 9000;

// Where the block holds each setting, as the executable's format fixes it.
namespace stored {
constexpr int kPasswordHash = 11, kWindowSound = 123, kErrorSound = 124, kEditPassword = 125,
              kColourSetting = 126, kTransfer = 127, kEditorPassword = 128, kBlockPosition = 142;
}  // namespace stored

struct ConfigRun {
  CalcHarness h;
  std::string program;  // the stand-in executable as written

  explicit ConfigRun(bool mono = false, const std::vector<std::pair<std::string, std::string>>& env = {})
      : h(env) {
    h.con.snapshotOnRead = true;
    LoadSettings(h.c->tk, h.c->settings, h.c->config);
    if (mono) {
      h.c->tk.monoMode = true;
      h.screen().videoMode = 7;
    }
    program.assign(kProgramSize, '\0');
    for (size_t i = 0; i < program.size(); ++i) program[i] = static_cast<char>('a' + i % 23);
    program.replace(kBlockAt, kSettingsBlockSize,
                    reinterpret_cast<const char*>(settings::ShippedBlock()), kSettingsBlockSize);
    WriteProgram(program);
  }
  void WriteProgram(const std::string& bytes) {
    std::ofstream(h.dir.File("vlt"), std::ios::binary) << bytes;
  }
  std::string Program() const { return h.ReadBytes("vlt"); }
  // The block as the executable holds it now.
  std::string FileBlock() const { return Program().substr(kBlockAt, kSettingsBlockSize); }
  uint8_t FileByte(int offset) const { return static_cast<uint8_t>(FileBlock()[offset]); }
  // The index of the next key queued; At(mark) is the screen when it was read.
  size_t Mark() const { return h.con.keys.size(); }
  const Screen& At(size_t mark) const { return h.con.snapshots.at(mark); }

  // The main screen with the CONFIGURATION MENU window, then the menu until it is left.
  bool RunMenu() {
    return h.Call([](CalcContext& c) {
      DrawMainScreen(c.tk);
      OpenWindow(c.tk, win::kConfigurationMenu);
      RunConfigurationMenu(c.tk, c.settings, c.config, c.shell.snowOption);
    });
  }
};

// The value text of a menu item on the screen (window inner area from column 19, row 10).
inline std::string MenuValue(const Screen& s, int item) {
  std::string row = TextAt(s, 19 + 36, 10 + item + 1, 8);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

}  // namespace vlt::test
