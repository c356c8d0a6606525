// Where the real KiCad projects of the schematic tests are: KiCad's demos as
// Debian's kicad-demos installs them, and the projects kept in the shared
// fixtures beside the repository (../shared from its root).
#pragma once
#include <string>

#include "budget/budget_files.h"

namespace vlt::test {

inline std::string KicadDemo(const std::string& rel) { return "/usr/share/kicad/demos/" + rel; }
inline std::string SharedFixture(const std::string& rel) { return VLT_SHARED_KICAD "/" + rel; }
inline bool FileThere(const std::string& path) { return HostPathExists(path); }
inline std::string MissingHint(const std::string& path) {
  return path.rfind("/usr/share/kicad/demos/", 0) == 0 ? "install Debian's kicad-demos: scripts/setup-deps"
                                                       : "the shared fixtures folder is absent";
}
inline bool ReadWholeFile(const std::string& path, std::string& text, std::string& reason) {
  return ReadTextFile(path, text, reason);
}

}  // namespace vlt::test
