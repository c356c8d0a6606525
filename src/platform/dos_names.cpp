// DOS names and their host paths. A name is a drive letter, a path of
// components separated by "\" (or "/") and a file name; it is split into the
// drive and a list of components with "." and ".." folded (".." stops at the
// drive's root). Components that come from the current directory keep the
// host's spelling; typed ones keep the user's. The walk then looks each
// component up in the host directory: the exact spelling wins, then a match
// that ignores case, and for the last component NAME.EXE also matches a host
// file "name". A trailing full stop ("REPORT.") means no extension, as in DOS.
// Every step is made canonical and must stay inside the drive's root, so no
// name or symbolic link leads out of a mapped drive.
//
// The current directory is Dos.hostCwd, written on the mapped drive whose
// directory is the longest prefix of it. When no drive holds it (C: mapped
// elsewhere), the current directory is C:\. There is one current directory:
// "D:NAME" on a drive other than the default one is taken from D:'s root.
#include <dirent.h>
#include <unistd.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/dos_internal.h"

namespace vlt {
namespace dosi {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::vector<std::string> SplitAt(const std::string& s, const char* seps) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (std::strchr(seps, c) != nullptr) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Appends components to a list, folding "." and ".." (never above the root).
static void AddParts(std::vector<std::string>& parts, const std::vector<std::string>& more) {
  for (const std::string& p : more) {
    if (p == ".") continue;
    if (p == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(p);
  }
}

std::string FormatName(const DosName& n) {
  std::string out = std::string(1, n.drive) + ":";
  for (const std::string& p : n.parts) out += "\\" + Upper(p);
  return n.parts.empty() ? out + "\\" : out;
}

std::string CleanHostPath(const std::string& path) {
  std::vector<std::string> parts;
  AddParts(parts, SplitAt(path, "/"));
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

bool HasRoot(const std::string& path, const std::string& root) {
  if (root == "/") return true;
  return path.compare(0, root.size(), root) == 0 &&
         (path.size() == root.size() || path[root.size()] == '/');
}

// The usable drive whose root is the longest prefix of a clean host path; 0 when none.
static char DriveHolding(const Dos& d, const std::string& path, std::string& root) {
  char best = 0;
  for (char l = 'A'; l <= 'Z'; ++l) {
    if (l != 'C' && EnvValue(d, std::string("VLT_DRIVE_") + l).empty()) continue;
    Drive dr = DriveInfo(d, l);
    if (dr.status != dos::kOk || !HasRoot(path, dr.root)) continue;
    bool longer = best == 0 || dr.root.size() > root.size();
    bool sameButHarder = best != 0 && dr.root.size() == root.size() && best <= 'B' && l > 'B';
    if (longer || sameButHarder) {
      best = l;
      root = dr.root;
    }
  }
  return best;
}

// Splits a host path below its drive's root into the drive and host-spelt components.
static bool PlaceOfHostPath(const Dos& d, const std::string& host, DosName& out) {
  std::string clean = CleanHostPath(host);
  std::string root;
  char l = DriveHolding(d, clean, root);
  if (l == 0) {
    char real[PATH_MAX];
    if (realpath(clean.c_str(), real) == nullptr) return false;
    clean = real;
    l = DriveHolding(d, clean, root);
    if (l == 0) return false;
  }
  out.drive = l;
  out.parts = SplitAt(root == "/" ? clean : clean.substr(root.size()), "/");
  return true;
}

DosName CurrentPlace(const Dos& d) {
  DosName n;
  if (!PlaceOfHostPath(d, d.hostCwd.empty() ? "/" : d.hostCwd, n)) {
    n.drive = 'C';
    n.parts.clear();
  }
  return n;
}

std::string HostToDos(const Dos& d, const std::string& host) {
  DosName n;
  if (!PlaceOfHostPath(d, host, n)) return "";
  return FormatName(n);
}

int SplitName(const Dos& d, const std::string& name, DosName& out) {
  DosName cur = CurrentPlace(d);
  std::string rest = name;
  out.drive = cur.drive;
  if (rest.size() >= 2 && rest[1] == ':') {
    char l = Upper(rest.substr(0, 1))[0];
    if (l < 'A' || l > 'Z') return dos::kInvalidDrive;
    out.drive = l;
    rest = rest.substr(2);
  }
  bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  out.parts.clear();
  if (!absolute && out.drive == cur.drive) out.parts = cur.parts;
  AddParts(out.parts, SplitAt(rest, "\\/"));
  return dos::kOk;
}

int LocateName(const Dos& d, const std::string& name, bool forWrite, bool forCreate, Drive& dr,
               std::string& host) {
  DosName n;
  int r = SplitName(d, name, n);
  if (r != dos::kOk) return r;
  dr = DriveInfo(d, n.drive);
  if (dr.status != dos::kOk) return dr.status;
  if (forWrite && dr.readOnly) return dos::kWriteProtected;
  // The program's own DOS name is the file that runs, not another spelling of it
  // ("vlt" beside "VLT") that a case-insensitive walk might meet first.
  if (!d.programHostPath.empty() && FormatName(n) == HostToDos(d, d.programHostPath) &&
      access(d.programHostPath.c_str(), F_OK) == 0) {
    host = d.programHostPath;
    return dos::kOk;
  }
  return ResolveName(d, n, host, forCreate);
}

// The canonical form of a host path when it exists and lies inside root.
static bool RealInside(const std::string& path, const std::string& root, std::string& real) {
  char buf[PATH_MAX];
  if (realpath(path.c_str(), buf) == nullptr || !HasRoot(buf, root)) return false;
  real = buf;
  return true;
}

// Joins a host directory and an entry name.
static std::string JoinHost(const std::string& dir, const std::string& entry) {
  return dir == "/" ? "/" + entry : dir + "/" + entry;
}

// A component as the host spells it: "NAME." stands for "NAME". A name of
// dots only ("...") is an ordinary name, never ".." by losing its last dot.
static std::string HostSpelling(const std::string& part) {
  if (part.size() > 1 && part.back() == '.' && part.find_first_not_of('.') != std::string::npos)
    return part.substr(0, part.size() - 1);
  return part;
}

// Looks a component up in a host directory: exact, then ignoring case, then
// (last component only) NAME.EXE as "name". Returns the entry's name or "".
static std::string FindEntry(const std::string& dir, const std::string& part, bool last) {
  struct stat st;
  if (lstat(JoinHost(dir, part).c_str(), &st) == 0) return part;
  DIR* dh = opendir(dir.c_str());
  if (dh == nullptr) return "";
  std::string folded, exe;
  bool wantExe = last && part.size() > 4 && strcasecmp(part.c_str() + part.size() - 4, ".EXE") == 0;
  std::string stem = wantExe ? part.substr(0, part.size() - 4) : std::string();
  while (dirent* e = readdir(dh)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    if (strcasecmp(n.c_str(), part.c_str()) == 0 && (folded.empty() || n < folded)) folded = n;
    if (wantExe && strcasecmp(n.c_str(), stem.c_str()) == 0 && (exe.empty() || n < exe)) {
      if (stat(JoinHost(dir, n).c_str(), &st) == 0 && S_ISREG(st.st_mode)) exe = n;
    }
  }
  closedir(dh);
  return folded.empty() ? exe : folded;
}

int ResolveName(const Dos& d, const DosName& n, std::string& host, bool forCreate) {
  Drive dr = DriveInfo(d, n.drive);
  if (dr.status != dos::kOk) return dr.status;
  std::string cur = dr.root;
  for (size_t i = 0; i < n.parts.size(); ++i) {
    bool last = i + 1 == n.parts.size();
    std::string part = HostSpelling(n.parts[i]);
    std::string entry = FindEntry(cur, part, last);
    std::string real;
    if (entry.empty() || !RealInside(JoinHost(cur, entry), dr.root, real)) {
      if (!last) return dos::kPathNotFound;
      if (!forCreate) return dos::kFileNotFound;
      host = JoinHost(cur, Upper(part));
      return dos::kOk;
    }
    if (last) {
      host = real;
      return dos::kOk;
    }
    struct stat st;
    if (stat(real.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return dos::kPathNotFound;
    cur = real;
  }
  host = cur;
  return dos::kOk;
}

}  // namespace dosi

std::string DosExpand(const Dos& d, const std::string& name) {
  dosi::DosName n;
  if (dosi::SplitName(d, name, n) != dos::kOk) return dosi::Upper(name);
  return dosi::FormatName(n);
}

int DosResolve(const Dos& d, const std::string& name, std::string& host, bool forCreate) {
  dosi::Drive dr;
  return dosi::LocateName(d, name, false, forCreate, dr, host);
}

std::string DosCurrentDir(const Dos& d) {
  dosi::DosName n = dosi::CurrentPlace(d);
  return dosi::FormatName(n);
}

char DosDefaultDrive(const Dos& d) { return dosi::CurrentPlace(d).drive; }

}  // namespace vlt
