// Files mode: the File Copy window copies every listed file that was found
// from the source directory into the target, in blocks of 64000 bytes.
#pragma once
#include <string>

#include "install/installer_context.h"

namespace vlt::ins {

enum class CopyResult { Copied, NoRoom, NoMemory };
CopyResult CopyPackageFiles(InstallerContext& ic);
// Bytes put into a copy at a byte offset, and whether the copy keeps its original's date
// and time (else it gets the current ones).
struct CopyPatch {
  int64_t offset = 0;
  const uint8_t* bytes = nullptr;
  size_t n = 0;
  bool keepStamp = false;
};
// Copies one file of bytes with a buffer of `buffer` bytes, patched on the way, as one
// replacement of the target that gets the original's permissions; a DOS code.
int CopyFile(Dos& d, const std::string& from, const std::string& to, std::string& buffer,
             const CopyPatch& patch = {});
// The target file of a package file ("D:\PKG\NAME" or "D:\NAME" for the root).
std::string TargetFile(const InstallerContext& ic, const std::string& name);
// True when two DOS names reach one host file or directory (the same device and inode),
// through another drive over the same directory, a symbolic link or any other way.
bool SameHostEntry(const Dos& d, const std::string& a, const std::string& b);

}  // namespace vlt::ins
