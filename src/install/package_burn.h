// Writing the package block into the installer's own executable (the master
// burns its list and configuration) and writing the clone INSTALL.EXE.
#pragma once
#include "install/installer_context.h"

namespace vlt::ins {

// What BurnPackageBlock and WriteClone return when the executable holds no block.
constexpr int kNoPackageBlock = -1;

// Writes the block of the run's package over its copy in the executable, which keeps its
// mode, date and time; a DOS code, or kNoPackageBlock (nothing written).
int BurnPackageBlock(InstallerContext& ic);
// Writes INSTALL.EXE beside the master: a copy of the executable with the package's
// block as a clone's (master flag 0), with the master's permissions (so it runs), date and
// time.
int WriteClone(InstallerContext& ic);

}  // namespace vlt::ins
