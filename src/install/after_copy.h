// What follows the copy: the Missing Files box and MISSINGF.TXT in the
// target directory (which also lists the files whose copy failed), and the
// offer to delete the installation files (or the ZIP archive) from the
// source directory.
#pragma once
#include <string>
#include <vector>

#include "install/installer_context.h"

namespace vlt::ins {

// The Missing Files box for files not found, and MISSINGF.TXT for those and the files
// whose copy failed.
void ReportMissingFiles(InstallerContext& ic);
// The names of the files whose copy failed, in list order.
std::vector<std::string> FailedFiles(const InstallerContext& ic);
// The text of MISSINGF.TXT (code page 437, CR LF line ends).
std::string MissingFilesText(const InstallerContext& ic);
// Asks whether to delete the copied installation files, or the ZIP archive, and does.
void OfferDeletion(InstallerContext& ic);

}  // namespace vlt::ins
