// The state of the text-mode toolkit for one program run: the current output
// window, the window stack, colour and cursor settings, sound switches and
// the key-input state. Both programs own one Toolkit in their context; the
// program supplies its colour-scheme table and main-screen layout through a
// ToolkitProfile.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vlt {

struct Toolkit;
struct WindowSpec;

struct SchemeColours {
  uint8_t background, title, frame, text;
};

// What differs between the two programs.
struct ToolkitProfile {
  // Colours of a scheme outside MonoMode and inside it, for the colour setting in force.
  SchemeColours (*colourScheme)(int scheme, int colourSetting);
  SchemeColours (*monoScheme)(int scheme, int colourSetting);
  // True for colour settings under which SetTextColour(8) gives 7 ("Text"/"Normal").
  bool (*greyForDarkGrey)(int colourSetting);
  // Draws rows 1..25 of the program's main screen (shade and both bars).
  void (*drawMainScreen)(Toolkit& tk);
  bool hasEditSounds;  // the sweeps and the refuse beep exist (the calculator)
  const WindowSpec* abortBox;  // the box of AskAbortProgram
};

// Rectangle of the current window (1-based screen cells), cursor inside it, attribute.
struct WindowState {
  int x1 = 1, y1 = 1, x2 = kScreenCols, y2 = kScreenRows;
  int col = 1, row = 1;  // cursor relative to the window
  uint8_t attr = 7;
};

// One open window of the stack; each node owns the one opened before it.
struct WindowNode {
  std::unique_ptr<WindowNode> prev;
  WindowState saved;        // the state current when the window was opened
  int x1 = 1, y1 = 1, x2 = 1, y2 = 1;  // the outer rectangle, frame included
  std::string title;        // at most 63 characters
  uint8_t titleAttr = 0;
  uint8_t frameAttr = 0;
  std::vector<Cell> cells;  // the outer rectangle as it was, row by row
};

struct Toolkit {
  Platform* pf = nullptr;
  const ToolkitProfile* profile = nullptr;

  // Output state and window stack.
  WindowState cur;
  std::unique_ptr<WindowNode> top;  // the newest open window
  bool monoMode = false;
  int colourSetting = 3;
  bool snowCheck = false;
  uint8_t startupCursorStart = 6, startupCursorEnd = 7;

  // Main-screen texts (descrambled at start-up by the program); the names of colour
  // settings 2 and 3 on colour displays and in MonoMode.
  std::string programName, subtitle, statusText, colourText2, colourText3, monoText2, monoText3;

  // Sound switches.
  bool windowSound = false;
  bool errorSound = true;

  // Input state. savedAttr: a window's colours, kept by a dialog while it writes in others.
  uint8_t savedAttr = 7;
  int pendingScan = -1;  // second code of an extended key not yet read

  Toolkit() = default;
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;
};

void InitToolkit(Toolkit& tk, Platform& pf, const ToolkitProfile& profile);

}  // namespace vlt
