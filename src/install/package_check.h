// Checking the package: every listed file is looked for in the source
// directory (its size added to the total, or the entry marked missing), or
// the ZIP archive is looked for; with the check-files switch the list is
// shown and missing files are asked about.
#pragma once
#include "install/installer_context.h"

namespace vlt::ins {

// -1 to go on, otherwise the exit code the installer ends with (after its message).
int CheckPackage(InstallerContext& ic);

}  // namespace vlt::ins
