// A scratch drive for the DOS layer tests: a temporary host directory mapped
// as C: and made the current directory, with helpers to put and read host files.
#pragma once
#include <string>

#include "platform/dos.h"
#include "support/screen_test.h"

namespace vlt::test {

// It owns its directory through a TempDir: it moves but is never copied.
struct ScratchDrive {
  TempDir dir;
  std::string root;  // canonical host directory of C:
  Dos dos;
  ScratchDrive();
  // Host path of a file below the root ("sub/x.dat").
  std::string Host(const std::string& rel) const;
  void Put(const std::string& rel, const std::string& bytes) const;
  std::string Get(const std::string& rel) const;
  void MakeDir(const std::string& rel) const;
  bool Exists(const std::string& rel) const;
  // Names of the root's entries that start with "." (left-over temporary files).
  int HiddenEntries(const std::string& rel = "") const;
};

}  // namespace vlt::test
