// Choosing the target: the drive question with the drives available and the
// room check, then the directory question, which creates a new directory
// level by level and makes the target the current directory.
#pragma once
#include "install/installer_context.h"

namespace vlt::ins {

// False when the user confirmed an abort (the screen is then restored).
bool ChooseTargetDrive(InstallerContext& ic);
bool ChooseTargetDirectory(InstallerContext& ic);
// The drives offered: "B: " or "A: " (the other diskette drive when the source is on
// one, which is then excluded), else "A: B: "; then every drive from C to the last one.
std::string AvailableDrives(const InstallerContext& ic, char& excluded);

}  // namespace vlt::ins
