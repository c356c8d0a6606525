// The archive run. The interpreter COMSPEC names (default /bin/sh) gets
// "/C", the archive's full DOS name and "-o" as three separate arguments,
// so no character of a directory or file name is read by a shell; the
// archive extracts into the current directory, which is the target. The
// terminal is handed to it on the plain screen and taken back afterwards
// for the deletion offer. An archive that stops with an error (a full disk,
// a damaged archive) or cannot be started at all has not installed the
// package: the error is shown, the archive (the only whole copy) is not
// offered for deletion and the run ends with exit code 1.
#include "install/zip_run.h"

#include "install/after_copy.h"
#include "install/opening_screens.h"
#include "install/plain_screen.h"
#include "toolkit/input.h"

namespace vlt::ins {

namespace {
constexpr int kExitOk = 0, kExitError = 1;
}  // namespace

int RunZipArchive(InstallerContext& ic) {
  Dos& d = ic.pf.dos;
  const std::string archive = ic.run.sourceDirectory + "\\" + ic.pkg.zipName;
  RestoreScreen(ic);
  PlainWrite(ic, {" Executing " + archive}, false);
  std::string comspec = DosGetEnv(d, "COMSPEC");
  if (comspec.empty()) comspec = "/bin/sh";
  int exitCode = 0;
  bool failed = true;
  if (DosExecArgs(d, comspec, {"/C", archive, "-o"}, exitCode) != dos::kOk)
    PlainWrite(
        ic, {"Could not execute COMMAND.COM, please", "check the COMSPEC variable in CONFIG.SYS"},
        false);
  else if (exitCode != 0)
    PlainWrite(ic,
               {"", "%Installation Error, " + ic.pkg.zipName + " ended with exit code " +
                        std::to_string(exitCode),
                "The package is not installed completely; nothing has been deleted"},
               false);
  else
    failed = false;
  PlainWrite(ic, {"", "Press a key to return..."}, false);
  ReadWholeKey(ic.tk);
  DosChDir(d, ic.run.targetPath + "\\");
  if (failed) return kExitError;
  if (!ic.pkg.offerDeletion) {
    PlainWrite(ic, {"", "End of installation"}, false);
    return kExitOk;
  }
  TakeScreenBack(ic);
  DrawMainAndBanner(ic);
  OfferDeletion(ic);
  RestoreScreen(ic);
  return kExitOk;
}

}  // namespace vlt::ins
