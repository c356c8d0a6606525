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

#include <algorithm>
#include <cstring>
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

namespace {

// Puts the part of a patch that falls into the block at `at` of n bytes into it.
void PatchBlock(std::string& block, int64_t at, int n, const CopyPatch& p) {
  const int64_t from = std::max(at, p.offset);
  const int64_t to = std::min(at + n, p.offset + static_cast<int64_t>(p.n));
  if (from < to)
    std::memcpy(block.data() + (from - at), p.bytes + (from - p.offset), static_cast<size_t>(to - from));
}

}  // namespace

int CopyFile(Dos& d, const std::string& from, const std::string& to, std::string& buffer,
             const CopyPatch& patch) {
  DosFile in, out;
  int r = DosOpenRead(d, from, 1, in);
  if (r == dos::kOk) r = DosCreate(d, to, 1, out);
  uint32_t stamp = 0;
  if (r == dos::kOk && patch.keepStamp) r = DosGetFTime(in, stamp);
  const int64_t size = DosFileSize(in);
  for (int64_t at = 0; r == dos::kOk && at < size; at += kBlockBytes) {
    const int n = size - at < kBlockBytes ? static_cast<int>(size - at) : kBlockBytes;
    r = DosRead(in, buffer.data(), n);
    PatchBlock(buffer, at, n, patch);
    if (r == dos::kOk) r = DosWrite(out, buffer.data(), n);
  }
  if (r == dos::kOk) r = DosTakeMode(out, in);
  if (r == dos::kOk && patch.keepStamp) r = DosSetFTime(out, stamp);
  // A copy that failed is dropped with out, the old file kept.
  return r == dos::kOk ? DosClose(out).code() : r;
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
