// The package check. The list window is as wide as the source directory
// needs and between 6 and 10 rows high; its lines scroll when the package
// has more files than rows. A source directory too long for the screen is
// listed by its end after "...". The File(s) Not Found question accepts only
// "Y".
#include "install/package_check.h"

#include <algorithm>
#include <string>

#include "install/coloured_text.h"
#include "install/installer_windows.h"
#include "install/plain_screen.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr int kPerFilePauseMs = 75;
constexpr int kSummaryPauseMs = 2000;
constexpr int kExitError = 1, kExitOk = 0;

std::string SourcePath(const InstallerContext& ic, const std::string& name) {
  return ic.run.sourceDirectory + "\\" + name;
}

// The source directory as the list shows it: whole when a window of the screen's width
// holds it, else its end after "...".
std::string ListedSource(const std::string& dir) {
  constexpr size_t kMaxShown = 80 - 36;
  return dir.size() <= kMaxShown ? dir : "..." + dir.substr(dir.size() - (kMaxShown - 3));
}

// Looks a listed file up: its size into the total, or the missing mark.
bool FindPackageFile(InstallerContext& ic, PackageFile& f) {
  DosFindInfo info;
  if (DosFindFirst(ic.pf.dos, SourcePath(ic, f.name), info) == dos::kOk && !info.isDir) {
    ic.run.totalSize += info.size;
    return true;
  }
  f.missing = true;
  ++ic.run.missingCount;
  return false;
}

bool ZipPresent(InstallerContext& ic) {
  DosFindInfo info;
  return DosFindFirst(ic.pf.dos, SourcePath(ic, ic.pkg.zipName), info) == dos::kOk && !info.isDir;
}

// The list window with a line for each file and the summary.
void ShowFileList(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  const int count = static_cast<int>(ic.run.files.size());
  const std::string shown = ListedSource(ic.run.sourceDirectory);
  OpenWindow(tk, win::PackageListFor(static_cast<int>(shown.size()), count));
  for (PackageFile& f : ic.run.files) {
    const int dots = std::max(0, 20 - static_cast<int>(f.name.size()));
    Write(tk, " " + shown + "\\" + f.name + " " + std::string(dots, '.'));
    if (FindPackageFile(ic, f))
      WriteInColour(tk, 10, " OK");
    else
      WriteInColour(tk, 14, " Not found");
    WriteLn(tk);
    Pause(ic.pf, kPerFilePauseMs);
  }
  WriteInColour(tk, 14, std::to_string(count));
  WriteInColour(tk, 11, " files checked, ");
  if (ic.run.missingCount == 0) {
    WriteInColour(tk, 11, "none missing");
  } else {
    WriteInColour(tk, 14, std::to_string(ic.run.missingCount));
    WriteInColour(tk, 11, ic.run.missingCount == 1 ? " file missing" : " files missing");
  }
  Pause(ic.pf, kSummaryPauseMs);
  CloseWindow(tk);
}

// The File(s) Not Found question; true when the user goes on with "Y".
bool AskContinueWithMissing(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  return ShowBox(tk, win::FilesNotFound,
                 {"",
                  " One or more of the installation files is missing.",
                  " A file named MISSINGF.TXT containing the name(s)",
                  " of missing files will be created and written to",
                  " the drive/directory you specify for installing",
                  " the software package.",
                  "",
                  " Do you wish to continue the installation process?",
                  " If yes, all remaining files will be processed.",
                  "",
                  {" [y/N]: ", 15}},
                 kWholeKeyQuestionBox, BoxBell::First) == 'Y';
}

}  // namespace

int CheckPackage(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  ic.run.files.clear();
  for (const std::string& name : ic.pkg.fileNames) ic.run.files.push_back(PackageFile{name});
  ic.run.totalSize = 0;
  ic.run.missingCount = 0;
  const bool filesMode = FilesMode(ic.pkg);
  if (!ic.pkg.checkFiles) {
    if (filesMode) {
      for (PackageFile& f : ic.run.files) FindPackageFile(ic, f);
    } else if (!ZipPresent(ic)) {
      EndWithMessage(ic, {"ZIP executable file not found in current directory"});
      return kExitOk;
    }
    return -1;
  }
  HideCursor(tk);
  OpenWindow(tk, win::Checking);
  Write(tk, " Checking software package files...");
  if (!filesMode) {
    if (!ZipPresent(ic)) {
      EndWithMessage(
          ic, {"%ZIP executable file " + ic.pkg.zipName + " not found in current " + "directory"});
      return kExitOk;
    }
  } else {
    ShowFileList(ic);
    if (ic.run.missingCount > 0 && !AskContinueWithMissing(ic)) {
      EndWithMessage(ic, {"%Aborted by user due to missing file(s) error"});
      return kExitError;
    }
  }
  CloseWindow(tk);
  return -1;
}

}  // namespace vlt::ins
