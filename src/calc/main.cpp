// The calculator's executable: the real process environment and the terminal console.
#include <memory>

#include "calc/context.h"
#include "calc/shell/shell.h"
#include "platform/terminal_console.h"

int main(int argc, char** argv) {
  auto c = std::make_unique<vlt::CalcContext>();
  c->pf.dos = vlt::DosFromProcess(argv[0]);
  c->pf.attachConsole = vlt::AttachTerminalConsole;
  return vlt::RunCalculator(*c, argc, argv);
}
