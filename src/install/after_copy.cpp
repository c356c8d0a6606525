// The missing-file report and the deletion offer. MISSINGF.TXT lists the
// files that were not found and, apart, those whose copy failed. The offer
// deletes only files that were copied in this run (a file whose copy failed
// is the only one there is), and is not made when the target is the source
// directory, whichever way its name reaches it (another drive over the same
// host directory, a symbolic link): the host directories are compared.
#include "install/after_copy.h"

#include <string>
#include <vector>

#include "install/file_copy.h"
#include "install/installer_errors.h"
#include "install/installer_windows.h"
#include "toolkit/box_endings.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr int kNoticeMs = 1700;
constexpr int kErrorRow = 12;

// Writes a whole text file; a DOS code.
int WriteTextFile(Dos& d, const std::string& name, const std::string& text) {
  DosFile f;
  int r = DosCreate(d, name, 1, f);
  if (r != dos::kOk) return r;
  r = DosWrite(f, text.data(), static_cast<int>(text.size()));
  if (r != dos::kOk) {
    f.Discard();  // the temporary file is dropped, the old kept
    return r;
  }
  return DosClose(f);
}

void ShowNotice(Toolkit& tk, const WindowSpec& box, const char* text) {
  ShowBox(tk, box, {text}, Timed(kNoticeMs));
}

bool SameDirectory(const InstallerContext& ic) {
  return SameHostEntry(ic.pf.dos, ic.run.targetPath + "\\", ic.run.sourceDirectory + "\\");
}

}  // namespace

std::vector<std::string> FailedFiles(const InstallerContext& ic) {
  std::vector<std::string> names;
  for (const PackageFile& f : ic.run.files)
    if (f.failed) names.push_back(f.name);
  return names;
}

std::string MissingFilesText(const InstallerContext& ic) {
  std::string t;
  if (ic.run.missingCount > 0) {
    t += "File(s) missing:\r\n\r\n";
    for (const PackageFile& f : ic.run.files)
      if (f.missing) t += "  " + f.name + "\r\n";
    t += "\r\n";
  }
  const std::vector<std::string> failed = FailedFiles(ic);
  if (!failed.empty()) {
    t += "File(s) not installed:\r\n\r\n";
    for (const std::string& name : failed) t += "  " + name + "\r\n";
    t += "\r\n";
  }
  if (ic.run.missingCount > 0) {
    t += "Your software package may have been tampered with.\r\n";
    t += "Please contact the author for an authentic package.\r\n";
  } else {
    t += "Their copy failed; please run the installation again.\r\n";
  }
  return t;
}

void ReportMissingFiles(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  if (ic.run.missingCount == 0 && FailedFiles(ic).empty()) return;
  if (ic.run.missingCount > 0) {
    std::vector<BoxLine> rows{"", " Missing files not found:", ""};
    for (const PackageFile& f : ic.run.files)
      if (f.missing) rows.emplace_back(" " + f.name);
    rows.emplace_back("");
    ShowBox(tk, win::MissingFiles, rows, KeyWait(7), BoxBell::First);
  }

  const std::string name = TargetFile(ic, "MISSINGF.TXT");
  const int len = static_cast<int>(name.size());
  ShowBox(tk, win::CreatingNoticeFor(len), {" Creating " + name}, kProgressBox);
  const std::string text = MissingFilesText(ic);
  RetryOnError(tk, kDosErrors, kErrorRow, [&] { return WriteTextFile(ic.pf.dos, name, text); });
  CloseAfterPause(tk, kNoticeMs);
}

void OfferDeletion(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  const bool zip = !FilesMode(ic.pkg);
  if (SameDirectory(ic)) return;
  HideCursor(tk);
  const uint8_t answer =
      ShowBox(tk, win::DeletionOffer,
              {"",
               std::string(zip ? " Do you wish to delete the executable ZIP file in the"
                               : " Do you wish to delete the Installation files in the") +
                   " directory",
               " " + ic.run.sourceDirectory + "?", "", " [y/N]: "},
              kWholeKeyQuestionBox);
  if (answer != 'Y') {
    ShowNotice(tk, win::NoFilesDeleted, " No Files deleted");
    return;
  }
  Dos& d = ic.pf.dos;
  if (zip) {
    DosDelete(d, ic.run.sourceDirectory + "\\" + ic.pkg.zipName);
    ShowNotice(tk, win::ZipFileDeleted, " ZIP Executable File deleted");
    return;
  }
  for (const PackageFile& f : ic.run.files)
    if (f.copied) DosDelete(d, ic.run.sourceDirectory + "\\" + f.name);
  ShowNotice(tk, win::SourceFilesDeleted, " Source Installation Files deleted");
}

}  // namespace vlt::ins
