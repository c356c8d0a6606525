// The copy. Before anything is copied the room on the target drive is looked
// at again; without room the window says so and nothing is copied. A copy is
// written to a temporary file beside its target and renamed over it when it
// is complete, so a failing copy leaves no half file and keeps an older one;
// it is reported with the DOS error box and counts as not installed. A copied
// file gets the current date and time and its original's permissions. A
// target that is the source file itself (the target directory reaches the
// source directory another way) is not copied onto itself: it counts as
// copied but is never offered for deletion.
#include "install/file_copy.h"

#include <string>

#include "install/coloured_text.h"
#include "install/installer_errors.h"
#include "install/installer_windows.h"
#include "toolkit/box_endings.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr int kBlockBytes = 64000;
constexpr int64_t kSpareBytes = 1024;
constexpr int kSummaryPauseMs = 2000;
constexpr int kErrorRow = 12;

// The lines of a refused copy, then a key.
void ShowNoRoom(InstallerContext& ic, int64_t freeBytes) {
  Toolkit& tk = ic.tk;
  const char drive = ic.run.targetDrive;
  WriteLn(tk, " Not enough room on Drive[name] " + std::string(1, drive) + ":");
  WriteLn(tk, " Drive=" + std::to_string(drive - 'A' + 1));
  WriteLn(tk, " TotalFSize=" + std::to_string(ic.run.totalSize));
  WriteLn(tk, " " + std::to_string(freeBytes - ic.run.totalSize));
  ReadWholeKey(tk);
}

}  // namespace

std::string TargetFile(const InstallerContext& ic, const std::string& name) {
  return ic.run.targetPath + "\\" + name;
}

bool SameHostEntry(const Dos& d, const std::string& a, const std::string& b) {
  std::string hostA, hostB;
  return DosResolve(d, a, hostA) == dos::kOk && DosResolve(d, b, hostB) == dos::kOk &&
         HostSameFile(hostA, hostB);
}

int CopyFile(Dos& d, const std::string& from, const std::string& to, std::string& buffer) {
  DosFile in, out;
  int r = DosOpenRead(d, from, 1, in);
  if (r != dos::kOk) return r;
  r = DosCreate(d, to, 1, out);
  if (r != dos::kOk) {
    DosClose(in);
    return r;
  }
  int64_t left = DosFileSize(in);
  while (r == dos::kOk && left > 0) {
    const int n = left < kBlockBytes ? static_cast<int>(left) : kBlockBytes;
    r = DosRead(in, buffer.data(), n);
    if (r == dos::kOk) r = DosWrite(out, buffer.data(), n);
    left -= n;
  }
  DosClose(in);
  if (r != dos::kOk) {
    out.Discard();  // the temporary file is dropped, the old kept
    return r;
  }
  r = DosClose(out);
  return r != dos::kOk ? r : DosCopyMode(d, from, to);
}

CopyResult CopyPackageFiles(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  Dos& d = ic.pf.dos;
  if (LargestBlockBytes() < kBlockBytes) return CopyResult::NoMemory;
  std::string buffer(kBlockBytes, '\0');
  HideCursor(tk);
  OpenWindow(tk, win::FileCopy);
  WriteLn(tk);
  const int64_t freeBytes = DosDiskFree(d, ic.run.targetDrive - 'A' + 1);
  if (freeBytes - ic.run.totalSize < kSpareBytes) {
    ShowNoRoom(ic, freeBytes);
    CloseWindow(tk);
    return CopyResult::NoRoom;
  }
  DosChDir(d, ic.run.sourceDirectory + "\\");
  ic.run.copiedCount = 0;
  for (PackageFile& f : ic.run.files) {
    if (f.missing) {
      WriteInColour(tk, 14, " Can't find " + f.name);
      WriteLn(tk);
      continue;
    }
    const int dots = 20 - static_cast<int>(f.name.size());
    Write(tk, " Copying " + f.name + " " + std::string(dots > 0 ? dots : 0, '.'));
    const std::string target = TargetFile(ic, f.name);
    if (SameHostEntry(d, ic.run.sourceDirectory + "\\" + f.name, target)) {
      ++ic.run.copiedCount;  // already there; f.copied stays false, so it is never deleted
      WriteInColour(tk, 10, " Copied");
      WriteLn(tk);
      continue;
    }
    const int r = RetryOnError(tk, kDosErrors, kErrorRow,
                               [&] { return CopyFile(d, f.name, target, buffer); });
    if (r == dos::kOk) {
      f.copied = true;
      ++ic.run.copiedCount;
      WriteInColour(tk, 10, " Copied");
    } else {
      f.failed = true;
      WriteInColour(tk, 14, " Failed");
    }
    WriteLn(tk);
  }
  Write(tk, "      ");
  WriteInColour(tk, 14, std::to_string(ic.run.copiedCount));
  Write(tk, " File(s) copied");
  Pause(ic.pf, kSummaryPauseMs);
  CloseWindow(tk);
  return CopyResult::Copied;
}

}  // namespace vlt::ins
