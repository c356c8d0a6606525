// Looking a file up along a list of directories (APPEND, PATH).
#pragma once
#include <string>

#include "platform/dos.h"

namespace vlt {

// The ';'-separated directories searched in order: the full name of the first file (no
// directory) called fileName, or "" when none holds one.
std::string SearchDirectories(const Dos& d, const std::string& dirList, const std::string& fileName);

}  // namespace vlt
