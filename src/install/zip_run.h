// ZIP mode: the package's self-extracting archive runs through the command
// interpreter in the target directory, on the plain screen.
#pragma once
#include "install/installer_context.h"

namespace vlt::ins {

// Runs the archive and offers to delete it; returns the exit code.
int RunZipArchive(InstallerContext& ic);

}  // namespace vlt::ins
