// The DOS error boxes as a table: a result code picks one row (position,
// size, title, texts, how it ends); codes without a row show nothing.
// Write-protection, a drive that is not ready and a file that another program
// holds open for writing (a sharing violation) ask Abort or Retry; the
// others wait for a key. The disk-full row exists only for programs whose
// style asks for it; it rings the bell before its texts and shows its
// "Hit any key..." in white.
#include "toolkit/dos_error_box.h"

#include <vector>

#include "platform/dos.h"
#include "toolkit/box_windows.h"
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
  int indent;            // HitAnyKey indent of the key-wait boxes
  const char* question;  // set for the Abort/Retry boxes
  bool bellFirst;        // the bell rings before the texts, "Hit any key..." in white
};

const DosErrorBox kDosErrorBoxes[] = {
    {2, win::kInputFileNotFound, {" Input file not found", nullptr, nullptr}, 5, nullptr, false},
    {3, win::kPathNotFound, {" Path not found", nullptr, nullptr}, 1, nullptr, false},
    {4,
     win::kTooManyOpenFiles,
     {" Too many open files,", " Check CONFIG.SYS file", " for files=xx statement"},
     5,
     nullptr,
     false},
    {5, win::kNotAValidFilename, {" Not a valid filename", nullptr, nullptr}, 5, nullptr, false},
    {101,
     win::kNotEnoughDiskSpace,
     {"    Can't write to disk,", "    not enough disk space.", nullptr},
     9,
     nullptr,
     true},
    {32,
     win::kSharingViolation,
     {" Sharing violation,", " file in use elsewhere", ""},
     0,
     "  (A)bort, (R)etry? >",
     false},
    {150,
     win::kWriteProtected,
     {" Disk is write-protected,", " Remove tab and proceed", ""},
     0,
     "  (A)bort, (R)etry? >",
     false},
    {152,
     win::kDriveNotReady,
     {"     Drive not ready,", "     Check drive door", ""},
     0,
     "   (A)bort, (R)etry? >",
     false},
};

// The box row of a DOS code in a style, or nullptr.
const DosErrorBox* FindBox(const DosErrorStyle& style, int code) {
  if (code == dos::kDiskFull && !style.diskFullBox) return nullptr;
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


}  // namespace

bool ReportDosError(Toolkit& tk, const DosErrorStyle& style, int code, int row) {
  HideCursor(tk);
  const DosErrorBox* b = FindBox(style, code);
  if (b == nullptr) return false;
  WindowSpec box = b->window;
  box.y = row;
  box.scheme = style.scheme;
  if (style.title != nullptr) box.title = style.title;
  std::vector<BoxLine> rows{""};
  for (const char* line : b->lines)
    if (line != nullptr) rows.emplace_back(line);
  if (b->question == nullptr) {
    rows.emplace_back("");
    ShowBox(tk, box, rows, KeyWait(b->indent, b->bellFirst ? 15 : 0),
            b->bellFirst ? BoxBell::First : BoxBell::AfterLines);
    return false;
  }
  ShowCursor(tk);
  rows.emplace_back(b->question);
  ShowBox(tk, box, rows, kOpenBox);
  const bool retry = ReadAbortRetry(tk);
  CloseWindow(tk);
  return retry;
}

int64_t CheckProgramDrive(Toolkit& tk, const DosErrorStyle& style, const std::string& path) {
  Dos& d = tk.pf->dos;
  std::string upper = path;
  for (char& ch : upper)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  for (;;) {
    int64_t freeBytes = -1;
    const int diskette = DisketteOf(upper);
    int status = 0;
    if (diskette >= 0) {
      status = DosProbeDisketteTwice(d, diskette);
      if (status == 0) freeBytes = DosDiskFree(d, diskette + 1);
    } else if (upper.find(':') != std::string::npos && upper[0] >= 'A' && upper[0] <= 'Z') {
      freeBytes = DosDiskFree(d, upper[0] - 'A' + 1);
    }
    if (status == 128 && ReportDosError(tk, style, dos::kDriveNotReady, 12)) continue;
    if (status == 3 && ReportDosError(tk, style, dos::kWriteProtected, 12)) continue;
    return freeBytes;
  }
}

}  // namespace vlt
