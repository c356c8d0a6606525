/*
 * Splits the list at semicolons and probes for the file in each directory, stopping at the first
 * hit.
 */
#include "calc/engine/directory_search.h"

namespace vlt {

std::string SearchDirectories(const Dos& d, const std::string& dirList, const std::string& fileName) {
  size_t start = 0;
  while (start <= dirList.size()) {
    size_t end = dirList.find(';', start);
    if (end == std::string::npos) end = dirList.size();
    const std::string dir = dirList.substr(start, end - start);
    start = end + 1;
    if (dir.empty()) continue;
    const char last = dir.back();
    // C:\DOS gains a backslash but C: does not, so C:CHIP.BSE still means that drive's current
    // directory.
    const std::string candidate = dir + (last == '\\' || last == ':' ? "" : "\\") + fileName;
    DosFindInfo info;
    if (DosFindFirst(d, candidate, info) == dos::kOk && !info.isDir) return DosExpand(d, candidate);
  }
  return "";
}

}  // namespace vlt
