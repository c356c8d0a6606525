// The target questions. Each reads its answer in the field editor; F1 shows
// its help, F2 the About box, Esc asks to abort, and the question is asked
// again after each of them. A drive is refused with the bell when its letter
// lies outside A..last drive or is the excluded source diskette; a drive
// that cannot be used or has less than 1024 bytes to spare beyond the
// package asks again. A directory that exists is used only after "Y"; a
// directory text holding a drive's colon would leave the chosen drive, and one
// holding a character no DOS name can hold (a wildcard, a quote, "<", ">",
// "|", a control character) would make a directory no DOS program could
// name: both are refused as no valid name, before anything is made.
#include "install/target_choice.h"

#include <string>
#include <string_view>
#include <vector>

#include "install/installer_about.h"
#include "install/installer_errors.h"
#include "install/installer_help.h"
#include "install/installer_windows.h"
#include "install/plain_screen.h"
#include "toolkit/boxes.h"
#include "toolkit/dos_error_box.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr int64_t kSpareBytes = 1024;
constexpr int kRoomErrorRow = 13;
constexpr int kErrorRow = 12;
constexpr const char* kDrivePrompt = " Select target drive (colon optional): ";
constexpr const char* kTargetPrompt = " Target: ";
constexpr int kDirectoryWidth = 57;

enum class Answer { Text, Again, Abort };

// A question's field ends in the colours the toolkit holds as a window's own (savedAttr,
// which the abort question sets).
FieldEdit EditAnswer(Toolkit& tk, int column, int row, int width, const std::string& text) {
  FieldOptions options{tk.savedAttr};
  return EditField(tk, column, row, width, text, false, options);
}

// Acts on the key that ended a field: F1 help, F2 About, Esc abort question.
Answer TakeFieldEnding(InstallerContext& ic, const FieldEdit& f, int helpTopic) {
  Toolkit& tk = ic.tk;
  if (f.exitKey == key::kEnter && !f.special) return Answer::Text;
  if (f.exitKey == key::kEsc && f.special) {
    if (AskAbortProgram(tk)) {
      ic.run.aborted = true;
      RestoreScreen(ic);
      return Answer::Abort;
    }
  } else if (f.exitKey == key::kF1) {
    ShowHelp(tk, helpTopic);
  } else if (f.exitKey == key::kF2) {
    ShowAbout(ic);
  }
  return Answer::Again;
}

std::string Upper(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

// True when the directory text holds a character that no DOS name can hold, or a colon.
bool HoldsNoNameChar(const std::string& text) {
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < 32 || code == 127 || std::string_view("\"*:<>?|").find(ch) != std::string_view::npos)
      return true;
  }
  return false;
}

// True when the typed text stands for the drive's root.
bool IsRoot(const std::string& text) { return text.find_first_not_of('\\') == std::string::npos; }

// The "\"-separated components of a directory text.
std::vector<std::string> Components(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\\', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Changes to the drive's root, then makes and enters each level; a DOS code.
int MakeAndEnter(InstallerContext& ic, const std::string& drive, const std::string& text) {
  Dos& d = ic.pf.dos;
  int r = RetryOnError(ic.tk, kDosErrors, kErrorRow, [&] { return DosChDir(d, drive + "\\"); });
  if (r != dos::kOk) return r;
  for (const std::string& part : Components(text)) {
    DosFindInfo info;
    if (DosFindFirst(d, part, info) != dos::kOk || !info.isDir) {
      r = RetryOnError(ic.tk, kDosErrors, kErrorRow, [&] { return DosMkDir(d, part); });
      if (r != dos::kOk) return r;
    }
    r = RetryOnError(ic.tk, kDosErrors, kErrorRow, [&] { return DosChDir(d, part); });
    if (r != dos::kOk) return r;
  }
  return dos::kOk;
}

// The existing-directory question; true for "Y".
bool AcceptExistingDirectory(Toolkit& tk) {
  return ShowBox(tk, win::DirectoryExists,
                 {"", " Directory already exists.  Do you", " want to install to this directory?",
                  " [y/N]:"},
                 kWholeKeyQuestionBox) == 'Y';
}

}  // namespace

std::string AvailableDrives(const InstallerContext& ic, char& excluded) {
  std::string list;
  excluded = 0;
  const char source = ic.run.sourceDrive;
  if (source == 'A' || source == 'B') {
    list = source == 'A' ? "B: " : "A: ";
    excluded = source;
  } else {
    list = "A: B: ";
  }
  const char last = DosLastDrive(ic.pf.dos);
  for (char l = 'C'; l <= last; ++l)
    if (DosDriveExists(ic.pf.dos, l)) list += std::string(1, l) + ": ";
  return list;
}

bool ChooseTargetDrive(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  HideCursor(tk);
  OpenWindow(tk, win::UserConfiguration);
  Write(tk, " User Configuration");
  OpenWindow(tk, win::DriveQuestion);
  ShowCursor(tk);
  WriteLn(tk);
  char excluded = 0;
  const std::string drives = AvailableDrives(ic, excluded);
  Write(tk, " Available drives are:  ");
  const uint8_t kept = TextAttr(tk);
  SetTextColour(tk, 10);
  WriteLn(tk, drives);
  SetTextAttr(tk, kept);
  const int promptRow = WhereY(tk) + 1;
  const char last = DosLastDrive(ic.pf.dos);
  for (;;) {
    WriteAt(tk, 1, promptRow, kDrivePrompt);
    const FieldEdit edit =
        EditAnswer(tk, static_cast<int>(std::string(kDrivePrompt).size()) + 1, promptRow, 2, "");
    const Answer a = TakeFieldEnding(ic, edit, 2);
    if (a == Answer::Abort) return false;
    if (a == Answer::Again) continue;
    const char letter = edit.text.empty() ? 0 : Upper(edit.text.substr(0, 1))[0];
    if (letter < 'A' || letter > last || letter == excluded) {
      ErrorBell(tk);
      continue;
    }
    const std::string drive = std::string(1, letter) + ":";
    const int64_t freeBytes = CheckProgramDrive(tk, kDosErrors, drive);
    if (freeBytes < 0) continue;
    if (freeBytes - ic.run.totalSize < kSpareBytes) {
      ReportDosError(tk, kDosErrors, dos::kDiskFull, kRoomErrorRow);
      continue;
    }
    ic.run.targetDrive = letter;
    break;
  }
  CloseWindow(tk);
  return true;
}

bool ChooseTargetDirectory(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  const std::string drive = std::string(1, ic.run.targetDrive) + ":";
  OpenWindow(tk, win::DirectoryQuestion);
  ShowCursor(tk);
  WriteLn(tk);
  WriteLn(tk, " Select your target directory:");
  const int row = 4;
  std::string text = "\\" + ic.pkg.directory;
  for (;;) {
    WriteAt(tk, 1, row, kTargetPrompt);
    const FieldEdit edit = EditAnswer(tk, static_cast<int>(std::string(kTargetPrompt).size()) + 1,
                                      row, kDirectoryWidth, text);
    text = edit.text;
    const Answer a = TakeFieldEnding(ic, edit, 3);
    if (a == Answer::Abort) return false;
    if (a == Answer::Again) continue;
    if (HoldsNoNameChar(text)) {
      ReportDosError(tk, kDosErrors, dos::kAccessDenied, kErrorRow);
      continue;
    }
    std::string dir = IsRoot(text) ? std::string() : text;
    if (!dir.empty() && dir[0] != '\\') dir = "\\" + dir;
    if (!dir.empty()) {
      DosFindInfo info;
      if (DosFindFirst(ic.pf.dos, drive + dir, info) == dos::kOk) {
        if (!info.isDir) {
          ReportDosError(tk, kDosErrors, dos::kAccessDenied, kErrorRow);
          continue;
        }
        if (!AcceptExistingDirectory(tk)) continue;
      }
    }
    if (MakeAndEnter(ic, drive, dir) != dos::kOk) continue;
    ic.run.targetDirectory = dir;
    ic.run.targetPath = Upper(drive + dir);
    break;
  }
  CloseWindow(tk);
  CloseWindow(tk);  // the User Configuration box
  return true;
}

}  // namespace vlt::ins
