// An installer run on the headless console. Drive C: is a temporary
// directory whose PKG directory is the source directory (the current
// directory, holding the installer's own file INSTAL.EXE or INSTALL.EXE);
// drive D: is another one, the usual target. The package is a block made
// from a Package; the messages of the restored screen are kept in `plain`.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "install/installer_context.h"
#include "support/screen_test.h"

namespace vlt::test {

struct InstallHarness {
  TempDir dir;
  HeadlessConsole con;
  std::unique_ptr<ins::InstallerContext> ic;
  std::vector<std::string> plain;  // lines of the restored screen, in order

  // A package in files mode with these files, master or clone, and extra environment.
  explicit InstallHarness(const ins::Package& p,
                          const std::vector<std::pair<std::string, std::string>>& extraEnv = {});
  Screen& screen() { return ic->pf.screen; }
  std::string SourceDir() const { return dir.path + "/c/PKG"; }
  std::string TargetDrive() const { return dir.path + "/d"; }

  // Runs the installer with these parameters; the exit code, or -1 (after failing the
  // test) when the key script ran out.
  int Run(const std::vector<std::string>& args = {});
  // Keys that start, pick the drive and type a directory replacing the default one.
  void StartOn(const std::string& drive, const std::string& directory);
  // A source file of `size` bytes (content made from its name).
  void WriteSource(const std::string& name, size_t size);
  static std::string Contents(const std::string& name, size_t size);
  static std::string ReadHost(const std::string& path);  // "" when missing
  static bool HostExists(const std::string& path);
  static void WriteHost(const std::string& path, const std::string& bytes);
};

// A package as the tests want it: files listed, colour 3, sounds off, checks on.
ins::Package TestPackage(const std::vector<std::string>& files, bool master = false);

}  // namespace vlt::test
