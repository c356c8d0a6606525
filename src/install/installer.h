// The installer's main procedure: start-up, the opening screens, the start
// window, then the fixed sequence of checking, target questions, copying or
// running the archive, the reports and the end.
#pragma once
#include <string>
#include <vector>

#include "install/installer_context.h"

namespace vlt::ins {

// Prepares a context for a run: toolkit with the installer's profile, the package from
// the block given (the executable's own when empty).
void InitInstaller(InstallerContext& ic, const PackageBlockBytes& block);
// Runs the installer with the parameters after the program name; the exit code.
int RunInstaller(InstallerContext& ic, const std::vector<std::string>& params);

}  // namespace vlt::ins
