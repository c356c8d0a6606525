// Checking and completing typed file names, the diskette and room checks.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "calc/context.h"

namespace vlt {

// What a checked name is for. The name of a file about to be written is never sent
// along APPEND or PATH: a file found there under the same name lies in another
// directory and would be overwritten. A name that is not there as typed stays where
// the user put it (a bare name in the current directory).
enum class NameUse { Read, Write };

// Default extension .DAT, upper case, APPEND search (names to read), drive check, full
// path. The drive check's room estimate counts the records of `roomFor`, the DataFile
// of the action that asks (none: only the estimate's eight extra lines). Returns false
// when the name was refused: emptied after a syntax error, unchanged after a failed
// drive check.
bool CheckDataFileName(Toolkit& tk, const DataState& data, std::string& name,
                       std::optional<Slot> roomFor, NameUse use = NameUse::Read);
// As CheckDataFileName with .BSE, the APPEND search always (names to read), and no
// drive check.
bool CheckDataBaseName(Toolkit& tk, const DataState& data, std::string& name,
                       NameUse use = NameUse::Read);
// Drive check and path completion; the status is 0, 101 or a diskette probe result.
int CheckOutputTarget(Toolkit& tk, const DataState& data, std::string& name,
                      std::optional<Slot> roomFor, NameUse use = NameUse::Read);
bool FileExists(Dos& d, const std::string& name);
// Free bytes on the drive of the program's own path, or -1.
int64_t CheckProgramDrive(Toolkit& tk, const std::string& path);
// Whether a character may stand in a file name.
bool AllowedNameChar(uint8_t ch);

// A name split as DOS splits it: the directory up to and including its last backslash
// (or the drive colon), the name, and the extension with its full stop.
struct FileNameParts {
  std::string dir, name, ext;
};
FileNameParts SplitFileName(const std::string& fullName);
// The path completion of CheckOutputTarget: a name to read without drive or directory
// that is no file here is looked for along PATH; then the name is expanded to a full path.
void CompletePath(Dos& d, std::string& name, NameUse use = NameUse::Read);

}  // namespace vlt
