// The scratch drive: a TempDir made canonical, removed with everything in it at the end.
#include "dos_fixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vlt::test {

// The header declares dir before root, so the directory exists by the time canonical() resolves
// it. With links resolved, tests can compare Host() paths as plain text.
ScratchDrive::ScratchDrive() : root(std::filesystem::canonical(dir.path).string()) {
  dos.env["VLT_DRIVE_C"] = root;
  dos.hostCwd = root;
}

std::string ScratchDrive::Host(const std::string& rel) const { return rel.empty() ? root : root + "/" + rel; }

void ScratchDrive::Put(const std::string& rel, const std::string& bytes) const {
  std::ofstream(Host(rel), std::ios::binary) << bytes;
}

std::string ScratchDrive::Get(const std::string& rel) const {
  std::ifstream in(Host(rel), std::ios::binary);
  std::ostringstream s;
  // A file that can't be opened gives an empty string, the same as an empty file; Exists tells
  // them apart.
  s << in.rdbuf();
  return s.str();
}

void ScratchDrive::MakeDir(const std::string& rel) const { mkdir(Host(rel).c_str(), 0755); }

bool ScratchDrive::Exists(const std::string& rel) const {
  struct stat st;
  return lstat(Host(rel).c_str(), &st) == 0;
}

int ScratchDrive::HiddenEntries(const std::string& rel) const {
  int n = 0;
  // Looks at one level only; the iterator itself leaves out "." and "..", so neither is counted.
  for (const auto& e : std::filesystem::directory_iterator(Host(rel)))
    if (e.path().filename().string()[0] == '.') ++n;
  return n;
}

}  // namespace vlt::test
