// The environment of the DOS layer: a copy of the process environment taken
// at start (tests build their own), the PATH translated from the host's
// ':'-separated list into DOS form (entries outside every drive are dropped;
// empty and relative entries count from the current directory), APPEND as the
// environment gives it, and the program's own path in DOS form.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/dos_internal.h"

extern char** environ;

namespace vlt {

// The entries of a ':'-separated host list, empty ones included.
static std::vector<std::string> HostList(const std::string& list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    out.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A host path made absolute against a directory and cleaned.
static std::string AbsoluteHost(const std::string& path, const std::string& cwd) {
  return dosi::CleanHostPath(!path.empty() && path[0] == '/' ? path : cwd + "/" + path);
}

// The host path of the running program: /proc/self/exe, else argv[0] made absolute.
static std::string OwnHostPath(const char* argv0, const std::string& cwd) {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) return std::string(buf, static_cast<size_t>(n));
  if (argv0 == nullptr || *argv0 == '\0') return "";
  if (std::strchr(argv0, '/') != nullptr) return AbsoluteHost(argv0, cwd);
  const char* path = std::getenv("PATH");
  for (const std::string& dir : HostList(path != nullptr ? path : "")) {
    std::string candidate = (dir.empty() ? "." : dir) + "/" + argv0;
    if (access(candidate.c_str(), X_OK) == 0) return AbsoluteHost(candidate, cwd);
  }
  return "";
}

Dos DosFromProcess(const char* argv0) {
  IgnoreFileSizeSignal();
  Dos d;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (eq != nullptr) d.env[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
  }
  char buf[PATH_MAX];
  d.hostCwd = getcwd(buf, sizeof buf) != nullptr ? buf : "/";
  d.programHostPath = OwnHostPath(argv0, d.hostCwd);
  return d;
}

std::string DosGetEnv(const Dos& d, const std::string& name) {
  auto it = d.env.find(name);
  if (it == d.env.end()) it = d.env.find(dosi::Upper(name));
  return it == d.env.end() ? std::string() : it->second;
}

std::string DosPathVariable(const Dos& d) {
  std::string out;
  for (const std::string& entry : HostList(dosi::EnvValue(d, "PATH"))) {
    std::string dos = dosi::HostToDos(d, AbsoluteHost(entry, d.hostCwd));
    if (!dos.empty()) out += (out.empty() ? "" : ";") + dos;
  }
  return out;
}

std::string DosAppendPath(const Dos& d) { return dosi::EnvValue(d, "APPEND"); }

std::string DosProgramPath(const Dos& d) {
  return d.programHostPath.empty() ? std::string() : dosi::HostToDos(d, d.programHostPath);
}

}  // namespace vlt
