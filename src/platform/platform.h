// Everything one program run has of the machine: the screen ("video memory"),
// the console that shows it and reads keys, the DOS layer and the machine
// inventory. One Platform per run, owned by the program's context.
#pragma once
#include <string>

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/screen.h"

namespace vlt {

struct Platform {
  Screen screen;
  Console* console = nullptr;
  Dos dos;
  MachineInfo machine;
  // Attaches the real console when the program is ready to draw (after its command line
  // was checked); false with a message in consoleError when there is no terminal.
  bool (*attachConsole)(Platform& p) = nullptr;
  std::string consoleError;
};

// Every timed pause and sound step goes through here.
inline void Pause(Platform& p, int ms) { p.console->Pause(p.screen, ms); }
inline KeyCode ReadKey(Platform& p) { return p.console->ReadKey(p.screen); }

}  // namespace vlt
