// INSTAL.DAT, the author's package list: text, one KEY=VALUE a line, keys in
// any case, blank lines and lines starting with ";" ignored. NAME (at most 25
// characters), SUBTITLE (55), BOTTOMBAR (44), DIRECTORY (8), KEYS (14, typed
// with an Enter after them), ZIP (12) and FILE (12, repeated, at most 50
// times); ZIP and FILE name plain files of the source directory.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vlt::ins {

struct InstalDat {
  std::optional<std::string> name, subtitle, bottomBar, directory, keys, zip;
  std::vector<std::string> files;
};

struct InstalDatError {
  int line = 0;        // 0: the file as a whole
  std::string reason;  // what is wrong, for the error box
};

// Reads the text of INSTAL.DAT; false with the first error.
bool ParseInstalDat(const std::string& text, InstalDat& out, InstalDatError& error);

}  // namespace vlt::ins
