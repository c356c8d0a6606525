// The restored screen. Its lines are put on the screen cells as a text-mode
// screen shows them (scrolling at the bottom) and handed to the run's plain
// output, which in the program writes them to standard output once the
// terminal is handed over.
#include "install/plain_screen.h"

#include "install/installer_profile.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr int kRestorePauseMs = 350;
constexpr int kMessageRow = 14;

// Moves the plain screen up by one row.
void ScrollPlain(Screen& s) {
  for (int r = 1; r < kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) PutCell(s, c, r, GetCell(s, c, r + 1));
  for (int c = 1; c <= kScreenCols; ++c) PutCell(s, c, kScreenRows, Cell{' ', 7});
}

}  // namespace

void RestoreScreen(InstallerContext& ic) {
  if (ic.screenRestored) return;
  Toolkit& tk = ic.tk;
  CloseAllWindows(tk);
  if (ic.pf.console != nullptr) Pause(ic.pf, kRestorePauseMs);
  FullScreenWindow(tk);
  ic.pf.screen.videoMode = ic.run.startupVideoMode;
  if (!tk.monoMode) tk.snowCheck = ic.run.snowOption;
  SetColours(tk, 7, 0);
  ShowCursor(tk);
  FillScreen(ic.pf.screen, Cell{' ', 7});
  ic.plain.row = 1;
  if (ic.pf.console != nullptr) {
    ic.pf.console->Present(ic.pf.screen);
    ic.pf.console->HandOver();
  }
  ic.screenRestored = true;
}

void TakeScreenBack(InstallerContext& ic) {
  if (!ic.screenRestored) return;
  if (!ic.tk.monoMode) ic.pf.screen.videoMode = VideoModeOfSetting(ic.tk.colourSetting);
  ic.pf.console->TakeBack();
  ic.screenRestored = false;
}

void PlainWrite(InstallerContext& ic, const std::vector<std::string>& lines, bool atRow14) {
  Screen& s = ic.pf.screen;
  if (atRow14) {
    FillScreen(s, Cell{' ', 7});
    ic.plain.row = kMessageRow;
  }
  bool first = true;
  for (const std::string& line : lines) {
    if (ic.plain.row > kScreenRows) {
      ScrollPlain(s);
      ic.plain.row = kScreenRows;
    }
    for (size_t i = 0; i < line.size() && i < static_cast<size_t>(kScreenCols); ++i)
      PutCell(s, static_cast<int>(i) + 1, ic.plain.row, Cell{static_cast<uint8_t>(line[i]), 7});
    ++ic.plain.row;
    if (ic.plain.out) ic.plain.out(line, first && atRow14);
    first = false;
  }
  s.cursorCol = 1;
  s.cursorRow = ic.plain.row > kScreenRows ? kScreenRows : ic.plain.row;
}

void EndWithMessage(InstallerContext& ic, const std::vector<std::string>& lines) {
  RestoreScreen(ic);
  PlainWrite(ic, lines, true);
}

}  // namespace vlt::ins
