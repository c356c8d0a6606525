// The archive run. The interpreter COMSPEC names (default /bin/sh) gets
// "/C", the archive's full DOS name and "-o" as three separate arguments,
// so no character of a directory or file name is read by a shell; the
// archive extracts into the current directory, which is the target. The
// terminal is handed to it on the plain screen and taken back afterwards
// for the deletion offer.
#include "install/zip_run.h"

#include "install/after_copy.h"
#include "install/opening_screens.h"
#include "install/plain_screen.h"
#include "toolkit/input.h"

namespace vlt::ins {

int RunZipArchive(InstallerContext& ic) {
  Dos& d = ic.pf.dos;
  const std::string archive = ic.run.sourceDirectory + "\\" + ic.pkg.zipName;
  RestoreScreen(ic);
  PlainWrite(ic, {" Executing " + archive}, false);
  std::string comspec = DosGetEnv(d, "COMSPEC");
  if (comspec.empty()) comspec = "/bin/sh";
  int exitCode = 0;
  if (DosExecArgs(d, comspec, {"/C", archive, "-o"}, exitCode) != dos::kOk)
    PlainWrite(
        ic, {"Could not execute COMMAND.COM, please", "check the COMSPEC variable in CONFIG.SYS"},
        false);
  PlainWrite(ic, {"", "Press a key to return..."}, false);
  ReadWholeKey(ic.tk);
  DosChDir(d, ic.run.targetPath + "\\");
  if (!ic.pkg.offerDeletion) {
    PlainWrite(ic, {"", "End of installation"}, false);
    return 0;
  }
  TakeScreenBack(ic);
  DrawMainAndBanner(ic);
  OfferDeletion(ic);
  RestoreScreen(ic);
  return 0;
}

}  // namespace vlt::ins
