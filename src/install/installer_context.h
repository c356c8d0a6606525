// One run of the installer: the platform, the toolkit, the package as the
// block inside the executable describes it, and the state of the one fixed
// installation sequence, in plain structs. A test makes a fresh
// InstallerContext to start a fresh installer in-process.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "install/package_block.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace vlt::ins {

// One listed package file.
struct PackageFile {
  std::string name;      // at most 12 characters
  bool missing = false;  // not found in the source directory
  bool copied = false;   // copied to the target in this run
  bool failed = false;   // its copy failed: it is not installed
};

// The installation under way.
struct RunState {
  std::string sourceDirectory;  // DOS form, no trailing "\" (a root is "C:")
  char sourceDrive = 'C';
  std::string ownFile;             // DOS name of the running executable in sourceDirectory
  std::vector<PackageFile> files;  // the first fileCount entries of the package's list
  int64_t totalSize = 0;           // bytes of the listed files found (0 in ZIP mode)
  char targetDrive = 0;            // letter; 0 = not chosen
  std::string targetDirectory;     // as typed, starting with "\" ("" for the root)
  std::string targetPath;          // drive + ":" + directory, upper case
  int missingCount = 0;
  int copiedCount = 0;
  bool aborted = false;  // the user confirmed an abort
  bool snowOption = false;
  int startupVideoMode = 3;
};

// The restored text screen: lines are written on the screen cells and handed to
// `out` (standard output in the program; tests keep them).
struct PlainScreenState {
  std::function<void(const std::string& text, bool clearToRow14)> out;
  int row = 1;  // the plain screen's cursor row
};

struct InstallerContext {
  Platform pf;
  Toolkit tk;
  std::vector<std::string> texts;  // the display texts, descrambled at start-up
  PackageBlockBytes block;         // the package block as loaded (or last burned)
  Package pkg;
  RunState run;
  PlainScreenState plain;
  bool screenRestored = false;  // the terminal is the plain text screen
};

}  // namespace vlt::ins
