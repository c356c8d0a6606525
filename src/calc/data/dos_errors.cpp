// The error boxes of file handling: the SYNTAX ERROR box and the Disk Error
// box. The FILE READ ERROR boxes tell that a file is of the wrong kind, in an
// input form, a merge form and the form of a CHIP.BSE that holds a DataFile.
#include "calc/data/dos_errors.h"

#include "calc/data/data_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

struct ReadErrorBox {
  WindowSpec window;
  bool dataBaseWord;  // line 1 is " Error reading " + blinking "DataBase" + " file"
  const char* line1;
  const char* line2;
  int indent = 10;  // of Hit any key...
};

const ReadErrorBox kReadErrorBoxes[] = {
    {win::kFileReadErrorInput, true, nullptr, " - cannot use this file for input"},
    {win::kFileReadErrorInput, false, " Error reading unrecognized file",
     " - cannot use this file for input"},
    {win::kFileReadErrorMerge, true, nullptr, " - cannot use this file for input"},
    {win::kFileReadErrorMerge, false, " Error reading chip data file", " - not a DataBase file"},
    {win::kFileReadErrorMerge, false, " Error reading unrecognized file",
     " - cannot use this file for input"},
    {win::kFileReadErrorChipBse, false, " CHIP.BSE holds a DataFile, not a DataBase",
     " - file left as it is; DataBase is empty", 15},
};

}  // namespace

// The SYNTAX ERROR box of a malformed file name.
void ShowSyntaxError(Toolkit& tk) {
  ShowBox(tk, win::kSyntaxError, {"", " Filename syntax error", ""}, KeyWait(4), BoxBell::First);
}

// One of the FILE READ ERROR boxes: a file of the wrong kind was given.
void ShowFileReadError(Toolkit& tk, ReadErrorForm form) {
  const ReadErrorBox& b = kReadErrorBoxes[static_cast<int>(form)];
  if (!b.dataBaseWord) {
    ShowBox(tk, b.window, {"", b.line1, b.line2, ""}, KeyWait(b.indent), BoxBell::First);
    return;
  }
  HideCursor(tk);
  OpenWindow(tk, b.window);
  ErrorBell(tk);
  WriteLn(tk);
  const uint8_t windowAttr = TextAttr(tk);
  Write(tk, " Error reading ");
  SetTextColour(tk, 142);
  Write(tk, "DataBase");
  SetTextAttr(tk, windowAttr);
  WriteLn(tk, " file");
  WriteLn(tk, b.line2);
  HitAnyKey(tk, b.indent);
}

// The Disk Error box of a drive without room for the file.
void ShowNoRoomBox(Toolkit& tk) {
  OpenWindow(tk, win::kNoRoom);
  ErrorBell(tk);
  HideCursor(tk);
  WriteLn(tk);
  WriteLn(tk, " Can't write to disk,");
  WriteLn(tk, " not enough disk space.");
  WriteLn(tk, "  Disk write aborted");
  Pause(*tk.pf, 2000);
  CloseWindow(tk);
}

}  // namespace vlt
