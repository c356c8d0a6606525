// Running programs. A DOS program name is resolved like any file name (so
// NAME.EXE runs the host program "name") and started directly with execve;
// the command tail is split on blanks into its arguments, and no shell reads
// it. The command interpreter is the program COMSPEC names (a host path such
// as the default /bin/sh, or a DOS name). Given "/C PROGRAM ARGS" it runs
// PROGRAM with ARGS: the program's name is resolved as a DOS name (left as
// typed when it names no file, for the interpreter to look for), and program
// and arguments reach the interpreter as separate words behind a fixed
// script, so no blank, quote or $ in a name changes what is run. The child
// gets the Dos's environment and starts in its current directory; an execve
// failure comes back through a close-on-exec pipe as a DOS code.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <strings.h>

#include "platform/dos_internal.h"

namespace vlt {
namespace {

// DOS code for an errno of fork or execve.
int ExecErrnoToDos(int e) {
  switch (e) {
    case ENOENT: return dos::kFileNotFound;
    case ENOTDIR: return dos::kPathNotFound;
    case ENOEXEC: return dos::kInvalidFormat;
    case ENOMEM:
    case EAGAIN:
    case E2BIG: return dos::kNotEnoughMemory;
    default: return dos::kAccessDenied;
  }
}

// The failure of a program that could not be started, with its errno.
DosStatus NotStarted(const std::string& host, int e) {
  return DosStatus::Host(ExecErrnoToDos(e), host, e);
}

// Forks, runs host program argv[0] in dir with env and waits.
DosStatus Spawn(const std::vector<std::string>& args, const Dos& d, int& exitCode) {
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (const auto& [k, v] : d.env) env.push_back(k + "=" + v);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const char* dir = d.hostCwd.empty() ? "/" : d.hostCwd.c_str();

  int pipeFd[2];
  if (pipe2(pipeFd, O_CLOEXEC) != 0) return NotStarted(args[0], errno);
  pid_t pid = fork();
  if (pid < 0) {
    int e = errno;
    close(pipeFd[0]);
    close(pipeFd[1]);
    return NotStarted(args[0], e);
  }
  if (pid == 0) {
    close(pipeFd[0]);
    int e = chdir(dir) == 0 ? 0 : errno;
    if (e == 0) {
      execve(argv[0], argv.data(), envp.data());
      e = errno;
    }
    ssize_t ignored = write(pipeFd[1], &e, sizeof e);
    (void)ignored;
    _exit(127);
  }
  close(pipeFd[1]);
  int childErr = 0;
  ssize_t got;
  do got = read(pipeFd[0], &childErr, sizeof childErr);
  while (got < 0 && errno == EINTR);
  close(pipeFd[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof childErr)) return NotStarted(args[0], childErr);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return dos::kOk;
}

// The host program a DOS program name or (for COMSPEC) a host path names; a DOS code.
int ProgramHost(const Dos& d, const std::string& program, bool hostPathAllowed, std::string& host) {
  if (hostPathAllowed && !program.empty() && program[0] == '/') {
    host = dosi::CleanHostPath(program);
    return dos::kOk;
  }
  return DosResolve(d, program, host);
}

}  // namespace

DosStatus DosExec(Dos& d, const std::string& program, const std::string& args, int& exitCode) {
  return DosExecArgs(d, program, dosi::SplitAt(args, " \t"), exitCode);
}

DosStatus DosExecArgs(Dos& d, const std::string& program, std::vector<std::string> words,
                      int& exitCode) {
  exitCode = 0;
  std::string comspec = DosGetEnv(d, "COMSPEC");
  if (comspec.empty()) comspec = "/bin/sh";
  bool interpreter = strcasecmp(program.c_str(), comspec.c_str()) == 0;
  std::string host;
  int r = ProgramHost(d, program, interpreter, host);
  if (r != dos::kOk) return r;
  std::vector<std::string> argv{host};
  if (interpreter && !words.empty() && strcasecmp(words[0].c_str(), "/C") == 0) {
    words.erase(words.begin());
    if (words.empty()) words.push_back(":");
    std::string cmd;
    if (DosResolve(d, words[0], cmd) == dos::kOk) words[0] = cmd;
    argv.push_back("-c");
    argv.push_back("exec \"$0\" \"$@\"");
  }
  argv.insert(argv.end(), words.begin(), words.end());
  return Spawn(argv, d, exitCode);
}

}  // namespace vlt
