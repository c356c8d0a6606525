// The error boxes of file handling. A DOS result code picks one row of a box
// table (position, size, title, texts, how it ends); codes without a row show
// nothing. Write-protection and a drive that is not ready ask Abort or Retry;
// the others wait for a key. The FILE READ ERROR boxes tell that a file is of
// the wrong kind, in an input form and a merge form.
#include "calc/data/dos_errors.h"

#include "calc/data/data_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

struct DosErrorBox {
  int code;
  WindowSpec window;  // opened at the caller's row
  const char* lines[3];
  int indent;    // HitAnyKey indent of the key-wait boxes
  const char* question;  // set for the Abort/Retry boxes
};

const DosErrorBox kDosErrorBoxes[] = {
    {2, win::kInputFileNotFound, {" Input file not found", nullptr, nullptr}, 5, nullptr},
    {3, win::kPathNotFound, {" Path not found", nullptr, nullptr}, 1, nullptr},
    {4, win::kTooManyOpenFiles,
     {" Too many open files,", " Check CONFIG.SYS file", " for files=xx statement"}, 5, nullptr},
    {5, win::kNotAValidFilename, {" Not a valid filename", nullptr, nullptr}, 5, nullptr},
    {150, win::kWriteProtected, {" Disk is write-protected,", " Remove tab and proceed", ""}, 0,
     "  (A)bort, (R)etry? >"},
    {152, win::kDriveNotReady, {"     Drive not ready,", "     Check drive door", ""}, 0,
     "   (A)bort, (R)etry? >"},
};

// The box row of a DOS code, or nullptr.
const DosErrorBox* FindBox(int code) {
  for (const DosErrorBox& b : kDosErrorBoxes)
    if (b.code == code) return &b;
  return nullptr;
}

// Reads keys until A or R; every other key rings the bell. True for R.
bool ReadAbortRetry(Toolkit& tk) {
  for (;;) {
    KeyCode k = ReadWholeKey(tk);
    uint8_t ch = UpCaseKey(k.ch);
    if (ch == 'A') return false;
    if (ch == 'R') return true;
    ErrorBell(tk);
  }
}

struct ReadErrorBox {
  WindowSpec window;
  bool dataBaseWord;  // line 1 is " Error reading " + blinking "DataBase" + " file"
  const char* line1;
  const char* line2;
};

const ReadErrorBox kReadErrorBoxes[] = {
    {win::kFileReadErrorInput, true, nullptr, " - cannot use this file for input"},
    {win::kFileReadErrorInput, false, " Error reading unrecognized file",
     " - cannot use this file for input"},
    {win::kFileReadErrorMerge, true, nullptr, " - cannot use this file for input"},
    {win::kFileReadErrorMerge, false, " Error reading chip data file", " - not a DataBase file"},
    {win::kFileReadErrorMerge, false, " Error reading unrecognized file",
     " - cannot use this file for input"},
};

}  // namespace

// Shows the box of a DOS result code at screen row `row`; true when the user chose Retry.
bool ReportDosError(Toolkit& tk, int code, int row) {
  HideCursor(tk);
  const DosErrorBox* b = FindBox(code);
  if (b == nullptr) return false;
  if (b->question != nullptr) ShowCursor(tk);
  OpenWindowAtRow(tk, b->window, row);
  WriteLn(tk);
  for (const char* line : b->lines)
    if (line != nullptr) WriteLn(tk, line);
  if (b->question == nullptr) {
    ErrorBell(tk);
    HitAnyKey(tk, b->indent);
    return false;
  }
  Write(tk, b->question);
  bool retry = ReadAbortRetry(tk);
  CloseWindow(tk);
  return retry;
}

// The SYNTAX ERROR box of a malformed file name.
void ShowSyntaxError(Toolkit& tk) {
  HideCursor(tk);
  OpenWindow(tk, win::kSyntaxError);
  ErrorBell(tk);
  WriteLn(tk);
  WriteLn(tk, " Filename syntax error");
  HitAnyKey(tk, 4);
}

// One of the FILE READ ERROR boxes: a file of the wrong kind was given.
void ShowFileReadError(Toolkit& tk, ReadErrorForm form) {
  const ReadErrorBox& b = kReadErrorBoxes[static_cast<int>(form)];
  HideCursor(tk);
  OpenWindow(tk, b.window);
  ErrorBell(tk);
  WriteLn(tk);
  if (b.dataBaseWord) {
    uint8_t windowAttr = TextAttr(tk);
    Write(tk, " Error reading ");
    SetTextColour(tk, 142);
    Write(tk, "DataBase");
    SetTextAttr(tk, windowAttr);
    WriteLn(tk, " file");
  } else {
    WriteLn(tk, b.line1);
  }
  WriteLn(tk, b.line2);
  HitAnyKey(tk, 10);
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
