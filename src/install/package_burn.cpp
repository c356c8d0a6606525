// The block is found in the executable by its marker, searched backwards
// from the remembered BlockPosition (or from the end of the file the first
// time), and written by patch-by-replacement: Linux does not let a running
// executable be opened for writing, but lets it be replaced. The clone is a
// copy of the executable with the clone's block put in on the way, written as
// one replacement.
#include "install/package_burn.h"

#include <string>

#include "install/file_copy.h"
#include "install/installer_errors.h"
#include "scramble/block_search.h"
#include "toolkit/dos_error_box.h"

namespace vlt::ins {

namespace {

constexpr int kMarkerLength = 11;
constexpr int kErrorRow = 12;

// Finds the block in an executable; a DOS code, with the marker's offset (-1: none).
int LocateBlock(Dos& d, const std::string& exe, int32_t remembered, int64_t& markerAt,
                int64_t& positionAfter, const PackageBlockBytes& block) {
  DosFile f;
  markerAt = -1;
  int r = DosOpenRead(d, exe, 1, f);
  if (r != dos::kOk) return r;
  BlockSearchResult found;
  r = FindBlockBackwards(f, remembered, block.data(), kMarkerLength, found);
  DosClose(f);
  if (r != dos::kOk) return r;
  positionAfter = found.positionAfter;
  if (found.found) markerAt = found.markerAt;
  return dos::kOk;
}

// The block of a package for an executable and where it goes: a DOS code (kNoPackageBlock
// when the executable holds none), with the package's remembered position updated.
int PrepareBlock(Dos& d, const std::string& exe, Package& p, const PackageBlockBytes& base,
                 PackageBlockBytes& written, int64_t& markerAt) {
  int64_t after = 0;
  int r = LocateBlock(d, exe, p.blockPosition, markerAt, after, base);
  if (r != dos::kOk) return r;
  if (markerAt < 0) return kNoPackageBlock;
  p.blockPosition = static_cast<int32_t>(after);
  written = PackageBlockOf(p, base);
  return dos::kOk;
}

// Writes a package's block into an executable file, remembering the position in it.
int PatchBlock(Dos& d, const std::string& exe, Package& p, const PackageBlockBytes& base,
               PackageBlockBytes& written) {
  int64_t markerAt = -1;
  const int r = PrepareBlock(d, exe, p, base, written, markerAt);
  return r != dos::kOk ? r : DosPatchFile(d, exe, markerAt, written.data(), written.size()).code();
}

}  // namespace

int BurnPackageBlock(InstallerContext& ic) {
  Dos& d = ic.pf.dos;
  const std::string& exe = ic.run.ownFile;  // the running file, as the own-file check found it
  if (CheckProgramDrive(ic.tk, kDosErrors, exe) < 0) return dos::kDriveNotReady;
  return RetryOnError(ic.tk, kDosErrors, kErrorRow,
                      [&] { return PatchBlock(d, exe, ic.pkg, ic.block, ic.block); });
}

// Where programs carry no extension (the master is the host file `instal`), the clone is
// the host file `install` beside it: that file is made first, empty, so that the DOS name
// INSTALL.EXE finds it by the .EXE rule and the copy below replaces it whole. The host
// path of the placeholder when one was made, else "".
static std::string MakeCloneHostName(const Dos& d) {
  const std::string& own = d.programHostPath;
  const size_t slash = own.rfind('/');
  const std::string base = own.substr(slash == std::string::npos ? 0 : slash + 1);
  if (base.find('.') != std::string::npos) return "";  // INSTAL.EXE: the clone is INSTALL.EXE
  const std::string dir = slash == std::string::npos ? "." : own.substr(0, slash);
  const std::string placeholder = dir + "/install";
  DosFile f;
  if (HostOpenRead(placeholder, 1, f) == dos::kOk) return "";  // there already
  if (HostCreate(placeholder, 1, f) != dos::kOk || DosClose(f) != dos::kOk) return "";
  return placeholder;
}

// Removes the empty placeholder of a clone that could not be written.
static void RemovePlaceholder(Dos& d, const std::string& clone, const std::string& placeholder) {
  std::string host;
  if (!placeholder.empty() && DosResolve(d, clone, host) == dos::kOk &&
      HostSameFile(host, placeholder))
    DosDelete(d, clone);
}

int WriteClone(InstallerContext& ic) {
  Dos& d = ic.pf.dos;
  const std::string& exe = ic.run.ownFile;
  const std::string clone = ic.run.sourceDirectory + "\\INSTALL.EXE";
  if (CheckProgramDrive(ic.tk, kDosErrors, clone) < 0) return dos::kDriveNotReady;
  const std::string placeholder = MakeCloneHostName(d);
  const int written = RetryOnError(ic.tk, kDosErrors, kErrorRow, [&] {
    // The clone is the master's bytes with a clone's block (the block sits where it sits
    // in the master), written as one replacement with the master's mode, date and time.
    Package p = ic.pkg;
    p.master = false;
    PackageBlockBytes block;
    int64_t markerAt = -1;
    int r = PrepareBlock(d, exe, p, ic.block, block, markerAt);
    if (r != dos::kOk) return r;
    std::string buffer(64000, '\0');
    return CopyFile(d, exe, clone, buffer, CopyPatch{markerAt, block.data(), block.size(), true});
  });
  if (written != dos::kOk) RemovePlaceholder(d, clone, placeholder);
  return written;
}

}  // namespace vlt::ins
