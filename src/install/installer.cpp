// The installer's sequence. Exit codes: 1 after the usage text, the DOS
// version error, a source directory too long to hold, the own-file check,
// "nothing to do", an abort because of missing files, a lack of memory for
// the copy buffer, a copy refused for lack of room, a file whose copy failed
// and an archive that failed or could not be started; 2 without a terminal;
// 0 otherwise. A failed copy ends as a failed archive does: the error on the
// plain screen, naming the files not installed, and no deletion offer.
#include "install/installer.h"

#include "install/after_copy.h"
#include "install/author_menu.h"
#include "install/file_copy.h"
#include "install/installer_end.h"
#include "install/installer_profile.h"
#include "install/installer_texts.h"
#include "install/opening_screens.h"
#include "install/package_check.h"
#include "install/plain_screen.h"
#include "install/target_choice.h"
#include "install/zip_run.h"
#include "platform/process_output.h"
#include "toolkit/program_start.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr int kExitOk = 0, kExitError = 1, kExitNoConsole = 2;
constexpr int kInventoryPauseMs = 1100;
constexpr int kClosePauseMs = 100;
constexpr int kMinDosVersion = 200;
constexpr int kMessageRow = 14;
constexpr int kCopyBufferBytes = 64000;
constexpr size_t kMaxSourceDirectory = 67;
constexpr size_t kPlainLineMax = 79;

const std::vector<std::string>& UsageLines() {
  static const std::vector<std::string> lines = {
      "Usage: INSTAL [option]", "  /c = snow-checking on", "  /m = force Mono mode"};
  return lines;
}

// The run switches and screen texts of the package.
void ApplyPackage(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  tk.windowSound = ic.pkg.windowSound;
  tk.errorSound = ic.pkg.errorSound;
  tk.colourSetting = ic.pkg.colourSetting;
  SetInstallerTexts(tk, ic.texts, ic.pkg.bottomBar);
}

// The own file in the source directory: INSTAL.EXE for the master, INSTALL.EXE for a
// clone, and it must be the very file that runs (not a copy found along PATH while
// another one lies here), since burning writes into the running file. Its DOS name is
// kept for burning; the message lines when it is not there.
bool OwnFilePresent(InstallerContext& ic, std::vector<std::string>& message) {
  const std::string own = ic.pkg.master ? "INSTAL.EXE" : "INSTALL.EXE";
  const std::string name = ic.run.sourceDirectory + "\\" + own;
  std::string host;
  int r = DosResolve(ic.pf.dos, name, host);
  if (r == dos::kOk && !HostSameFile(host, ic.pf.dos.programHostPath)) r = dos::kFileNotFound;
  if (r == dos::kOk) {
    ic.run.ownFile = name;
    return true;
  }
  message = {"%DosError " + std::to_string(r) + ", " + own + " not found in this current directory",
             "Please execute from directory where " + own + " is located"};
  return false;
}

// The source directory without the "\" of a root, whole.
std::string SourceDirectoryOf(const Dos& d) {
  std::string dir = DosCurrentDir(d);
  if (dir.size() == 3 && dir[2] == '\\') dir.pop_back();
  return dir;
}

// Video mode, snow checking and the monochrome decision.
void SetUpScreen(InstallerContext& ic, bool forcedMono) {
  Toolkit& tk = ic.tk;
  tk.monoMode = DecideMonoMode(ic.pf.screen.videoMode, ic.pf.machine.adapterType, forcedMono);
  if (!tk.monoMode) {
    ic.pf.screen.videoMode = VideoModeOfSetting(tk.colourSetting);
    tk.snowCheck = ic.run.snowOption;
  }
}

// The plain-screen lines of a files-mode installation in which these copies failed.
std::vector<std::string> NotInstalledLines(const std::vector<std::string>& failed) {
  std::vector<std::string> lines = {"%Installation Error, file(s) not installed:"};
  std::string line = " ";
  for (const std::string& name : failed) {
    if (line.size() + 1 + name.size() > kPlainLineMax) {
      lines.push_back(line);
      line = " ";
    }
    line += " " + name;
  }
  lines.push_back(line);
  lines.push_back("The package is not installed completely; nothing has been deleted");
  return lines;
}

// Files mode from the copy to the deletion offer; the exit code.
int InstallFiles(InstallerContext& ic) {
  switch (CopyPackageFiles(ic)) {
    case CopyResult::NoMemory:
      EndWithMessage(ic,
                     {"Not enough memory", "Required memory is " + std::to_string(kCopyBufferBytes),
                      "MaxAvail = " + std::to_string(LargestBlockBytes()),
                      "MemAvail = " + std::to_string(FreeMemoryBytes())});
      return kExitError;
    case CopyResult::NoRoom:
      DosChDir(ic.pf.dos, ic.run.targetPath + "\\");
      ShowEndBox(ic);
      RestoreScreen(ic);
      return kExitError;
    case CopyResult::Copied: break;
  }
  ReportMissingFiles(ic);
  const std::vector<std::string> failed = FailedFiles(ic);
  if (!failed.empty()) {
    DosChDir(ic.pf.dos, ic.run.targetPath + "\\");
    EndWithMessage(ic, NotInstalledLines(failed));
    return kExitError;
  }
  if (ic.pkg.offerDeletion) OfferDeletion(ic);
  DosChDir(ic.pf.dos, ic.run.targetPath + "\\");
  ShowEndBox(ic);
  RestoreScreen(ic);
  TypeKeystrokes(ic);
  return kExitOk;
}

// From the start window on; the exit code.
int RunSequence(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  for (;;) {
    DrawMainAndBanner(ic);
    OpenSubtitleWindow(ic);
    const StartChoice choice = RunStartWindow(ic);
    if (choice == StartChoice::Abort) {
      ic.run.aborted = true;
      RestoreScreen(ic);
      return kExitOk;
    }
    if (choice == StartChoice::AuthorMode) {
      CloseAllWindows(tk);
      RunAuthorMenu(ic);
      continue;
    }
    break;
  }
  if (!PackagePresent(ic.pkg)) {
    EndWithMessage(ic, {"%Installation Error, nothing to do"});
    return kExitError;
  }
  CloseWindow(tk);  // the start window
  CloseWindow(tk);  // the subtitle window
  Pause(ic.pf, kClosePauseMs);
  const int checked = CheckPackage(ic);
  if (checked >= 0) return checked;
  if (!ChooseTargetDrive(ic) || !ChooseTargetDirectory(ic)) return kExitOk;
  if (!FilesMode(ic.pkg)) {
    const int code = RunZipArchive(ic);
    if (code == kExitOk) TypeKeystrokes(ic);
    return code;
  }
  return InstallFiles(ic);
}

}  // namespace

void InitInstaller(InstallerContext& ic, const PackageBlockBytes& block) {
  InitToolkit(ic.tk, ic.pf, InstallerProfile());
  ic.texts = DescrambleInstallerTexts();
  ic.block = block.empty() ? LoadedPackageBlock() : block;
  ic.pkg = LoadPackageBlock(ic.block);
  ApplyPackage(ic);
}

int RunInstaller(InstallerContext& ic, const std::vector<std::string>& params) {
  Toolkit& tk = ic.tk;
  ApplyPackage(ic);
  const CommandLineOption option = ParseCommandLine(params);
  if (option == CommandLineOption::Usage) {
    ShowPlainLines(ic.pf, UsageLines(), kMessageRow);
    return kExitError;
  }
  ic.run.snowOption = option == CommandLineOption::SnowCheck;
  ic.run.sourceDirectory = SourceDirectoryOf(ic.pf.dos);
  ic.run.sourceDrive = ic.run.sourceDirectory.empty() ? 'C' : ic.run.sourceDirectory[0];
  for (const std::string& name : ic.pkg.refusedNames)
    WriteStderr("INSTAL: warning: the package lists \"" + name +
                "\", which is no plain file name; it is left out\n");
  if (DosVersion() < kMinDosVersion) {
    ShowPlainLines(ic.pf, {"DOS 2.0 or higher required!"}, kMessageRow);
    return kExitError;
  }
  if (ic.run.sourceDirectory.size() > kMaxSourceDirectory) {
    // Cut short it would name another directory, whose files would be installed and deleted.
    ShowPlainLines(ic.pf,
                   {"%Installation Error, the path of this directory is longer than 67 characters",
                    "Please execute from a directory with a shorter path"},
                   kMessageRow);
    return kExitError;
  }
  std::vector<std::string> message;
  if (!OwnFilePresent(ic, message)) {
    ShowPlainLines(ic.pf, message, kMessageRow);
    return kExitError;
  }
  if (!AttachProgramConsole(ic.pf, "INSTAL")) return kExitNoConsole;
  SaveStartupCursor(tk);
  ic.run.startupVideoMode = TakeStartupInventory(ic.pf);
  Pause(ic.pf, kInventoryPauseMs);
  SetUpScreen(ic, option == CommandLineOption::Mono);
  return RunSequence(ic);
}

}  // namespace vlt::ins
