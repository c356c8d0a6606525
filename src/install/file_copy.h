// Files mode: the File Copy window copies every listed file that was found
// from the source directory into the target, in blocks of 64000 bytes.
#pragma once
#include <string>

#include "install/installer_context.h"

namespace vlt::ins {

enum class CopyResult { Copied, NoRoom, NoMemory };
CopyResult CopyPackageFiles(InstallerContext& ic);
// Copies one file of bytes with a buffer of `buffer` bytes; a DOS code.
int CopyFile(Dos& d, const std::string& from, const std::string& to, std::string& buffer);
// The target file of a package file ("D:\PKG\NAME" or "D:\NAME" for the root).
std::string TargetFile(const InstallerContext& ic, const std::string& name);
// True when two DOS names reach one host file or directory (the same device and inode),
// through another drive over the same directory, a symbolic link or any other way.
bool SameHostEntry(const Dos& d, const std::string& a, const std::string& b);

}  // namespace vlt::ins
