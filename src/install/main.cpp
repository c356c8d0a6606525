// The installer's executable: the real process environment, the terminal
// console, and the restored screen's messages on standard output.
#include <memory>

#include "install/installer.h"
#include "platform/process_output.h"
#include "platform/terminal_console.h"

int main(int argc, char** argv) {
  auto ic = std::make_unique<vlt::ins::InstallerContext>();
  ic->pf.dos = vlt::DosFromProcess(argv[0]);
  ic->pf.attachConsole = vlt::AttachTerminalConsole;
  vlt::ins::InitInstaller(*ic, {});
  ic->plain.out = [](const std::string& line, bool clearToRow14) {
    if (clearToRow14)
      vlt::WriteStdoutLinesAtRow({line}, 14);
    else
      vlt::WriteStdout(line + "\n");
  };
  const std::vector<std::string> params(argv + (argc > 0 ? 1 : 0), argv + argc);
  return vlt::ins::RunInstaller(*ic, params);
}
