// Checking and completing typed file names. A typed name is at most 50
// characters; the checker adds the default extension, upper-cases it, refuses
// malformed names with the SYNTAX ERROR box, looks for it along the APPEND
// directories, checks the target drive (diskette probe, room for the file) and
// completes it to a full path. The full path that a search or the expansion
// produces is kept whole, so the file opened is always the file the user named.
// Names of files about to be written skip both searches.
#include "calc/data/file_names.h"

#include "calc/data/dos_errors.h"
#include "calc/engine/directory_search.h"
#include "toolkit/dos_error_box.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr size_t kTypedNameMax = 50;
constexpr int64_t kBytesPerNode = 76;  // room estimated per record and per extra line
constexpr int kExtraLines = 8;

// The name with a..z upper-cased.
std::string UpperCopy(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

// True when part stands anywhere in s.
bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// True when the name is an existing file (not a directory).
bool IsFile(Dos& d, const std::string& name) {
  DosFindInfo info;
  return DosFindFirst(d, name, info) == dos::kOk && !info.isDir;
}

// What differs between the DataFile and the DataBase checker.
struct NameRules {
  const char* defaultExt;
  bool appendAlways;  // search APPEND even when the name exists as typed
  bool driveCheck;    // CheckOutputTarget, or only the path completion
};

// Default extension, upper case and syntax; false (name emptied) after a syntax error.
bool CheckSyntax(Toolkit& tk, std::string& name, const char* defaultExt) {
  size_t dot = name.find('.');
  bool bad = dot != std::string::npos && name.find('.', dot + 1) != std::string::npos;
  if (dot == std::string::npos && !name.empty()) {
    name += defaultExt;
    if (name.size() > kTypedNameMax) name.resize(kTypedNameMax);
  }
  name = UpperCopy(name);
  if (name.empty()) return true;
  if (name[0] == '.') bad = true;
  for (unsigned char ch : name)
    if (!AllowedNameChar(ch)) bad = true;
  if (!bad) return true;
  ShowSyntaxError(tk);
  name.clear();
  return false;
}

// The whole check of a typed name under one set of rules.
bool CheckTypedName(Toolkit& tk, const DataState& data, std::string& name, const NameRules& rules,
                    std::optional<Slot> roomFor, NameUse use) {
  if (!CheckSyntax(tk, name, rules.defaultExt)) return false;
  if (name.empty()) return true;
  Dos& d = tk.pf->dos;
  if (use == NameUse::Read && data.appendAvailable && (rules.appendAlways || !FileExists(d, name))) {
    FileNameParts parts = SplitFileName(name);
    std::string found = SearchDirectories(d, data.appendPath, parts.name + parts.ext);
    if (!found.empty()) name = found;
  }
  if (rules.driveCheck) return CheckOutputTarget(tk, data, name, roomFor, use) == 0;
  CompletePath(d, name, use);
  return true;
}

}  // namespace

// Whether a character may stand in a file name.
bool AllowedNameChar(uint8_t ch) {
  return ch == 33 || (ch >= 35 && ch <= 41) || ch == 45 || ch == 46 || (ch >= 48 && ch <= 58) ||
         (ch >= 64 && ch <= 90) || ch == 92 || (ch >= 94 && ch <= 123) || ch == 125 || ch == 126;
}

// Splits a name into directory (with its last backslash or colon), name and extension.
FileNameParts SplitFileName(const std::string& fullName) {
  FileNameParts p;
  size_t cut = fullName.find_last_of("\\:");
  size_t start = cut == std::string::npos ? 0 : cut + 1;
  p.dir = fullName.substr(0, start);
  size_t dot = fullName.find('.', start);
  if (dot == std::string::npos) {
    p.name = fullName.substr(start);
  } else {
    p.name = fullName.substr(start, dot - start);
    p.ext = fullName.substr(dot);
  }
  return p;
}


// PATH search for a bare name to read that is no file here, then expansion to a full path.
void CompletePath(Dos& d, std::string& name, NameUse use) {
  if (use == NameUse::Read && name.find_first_of("\\:") == std::string::npos && !IsFile(d, name)) {
    std::string found = SearchDirectories(d, DosPathVariable(d), name);
    if (!found.empty()) name = found;
  }
  name = DosExpand(d, name);
}

// The DataFile checker; also serves text output files and DataFile Mergers.
bool CheckDataFileName(Toolkit& tk, const DataState& data, std::string& name,
                       std::optional<Slot> roomFor, NameUse use) {
  return CheckTypedName(tk, data, name, NameRules{".DAT", false, true}, roomFor, use);
}

// The DataBase checker: .BSE, the APPEND search always, no drive check.
bool CheckDataBaseName(Toolkit& tk, const DataState& data, std::string& name, NameUse use) {
  return CheckTypedName(tk, data, name, NameRules{".BSE", true, false}, std::nullopt, use);
}

// Drive check (diskette probe, room estimate) and path completion; 0, 101 or a probe result.
int CheckOutputTarget(Toolkit& tk, const DataState& data, std::string& name,
                      std::optional<Slot> roomFor, NameUse use) {
  Dos& d = tk.pf->dos;
  const bool counted = roomFor == Slot::First || roomFor == Slot::Second;
  const int64_t nodes = counted ? CountNodes(data.File(*roomFor).list) : 0;
  const int64_t needed = (nodes + kExtraLines) * kBytesPerNode;
  for (;;) {
    std::string upper = UpperCopy(name);
    int diskette = DisketteOf(upper);
    int status = 0;
    bool checkRoom = false;
    int64_t freeBytes = 0;
    if (diskette >= 0) {
      // An existing file named to be read is only read: its diskette needs no write
      // probe, so a write-protected one serves. (Asked anew after a diskette went in.)
      const bool onlyRead = use == NameUse::Read && IsFile(d, name);
      status = DosProbeDisketteTwice(d, diskette, !onlyRead);
      if (status == 0) {
        freeBytes = DosDiskFree(d, diskette + 1);
        checkRoom = true;
      }
    } else if (!Contains(upper, ":") && data.loadedFileCount > 0) {
      freeBytes = DosDiskFree(d, 0);
      checkRoom = true;
    }
    if (status == 0) {
      if (checkRoom && needed > freeBytes && data.loadedFileCount > 0) {
        ShowNoRoomBox(tk);
        status = dos::kDiskFull;
      }
      CompletePath(d, name, use);
    }
    if (status == 128 && ReportDosError(tk, kDosErrors, dos::kDriveNotReady, 12)) continue;
    // A diskette that failed its probe needs no reset: the DOS layer keeps no
    // controller state.
    return status;
  }
}

// True when DOS reports the name (a directory counts).
bool FileExists(Dos& d, const std::string& name) {
  DosFindInfo info;
  return DosFindFirst(d, name, info) == dos::kOk;
}

// Free bytes on the drive of the program's own path, or -1.
int64_t CheckProgramDrive(Toolkit& tk, const std::string& path) {
  return CheckProgramDrive(tk, kDosErrors, path);
}

}  // namespace vlt
