// The package block: 1014 bytes of initialised data inside the installer's
// executable that hold everything it knows about the package it installs.
// Texts are length-prefixed strings whose characters are stored scrambled;
// numbers are little-endian. Package holds the block's values as the run
// uses them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vlt::ins {

constexpr int kPackageBlockSize = 1014;
constexpr int kMaxPackageFiles = 50;

// Offsets in the block.
namespace pb {
constexpr int Marker = 0;        // 11 bytes, as in the calculator's settings block
constexpr int HotKeyChar = 11;   // the Author Access hot-key: character code ...
constexpr int HotKeyScan = 12;   // ... and scan code (0, 67 = F9)
constexpr int BottomBar = 93;    // ShortString of 44
constexpr int Subtitle = 138;    // ShortString of 55
constexpr int Keystrokes = 194;  // ShortString of 15
constexpr int WindowSound = 240;
constexpr int ErrorSound = 241;
constexpr int MasterFlag = 242;
constexpr int ColourSetting = 243;
constexpr int BlockPosition = 259;  // int32
constexpr int CheckFiles = 263;
constexpr int OfferDeletion = 264;
constexpr int PackageName = 265;  // ShortString of 25
constexpr int ZipName = 291;      // ShortString of 12
constexpr int Directory = 304;    // ShortString of 8
constexpr int FileCount = 313;
constexpr int FileList = 314;  // 50 entries of 14: ShortString of 12, missing flag
constexpr int FileEntrySize = 14;
}  // namespace pb

// Longest texts.
constexpr size_t kMaxBottomBar = 44, kMaxSubtitle = 55, kMaxKeystrokes = 15, kMaxPackageName = 25,
                 kMaxFileName = 12, kMaxDirectory = 8;

struct Package {
  std::string bottomBar, subtitle, keystrokes, name, zipName, directory;
  std::vector<std::string> fileNames;  // the listed files, at most 50
  bool windowSound = false, errorSound = true, master = true;
  int colourSetting = 3;  // 2..5
  bool checkFiles = true, offerDeletion = false;
  uint8_t hotKeyChar = 0, hotKeyScan = 67;
  int32_t blockPosition = 0;
  std::vector<std::string> refusedNames;  // names in the block that are no plain file name
};

using PackageBlockBytes = std::vector<uint8_t>;

// The block as the executable was loaded with it.
PackageBlockBytes LoadedPackageBlock();
// The values of a block: the texts descrambled in block order, then the 50 file names.
// A listed name that is not a plain file name is left out (and kept in refusedNames).
Package LoadPackageBlock(const PackageBlockBytes& block);
// The block of a package: the marker and reserved bytes of `base`, the values of p with
// the texts scrambled in the same order.
PackageBlockBytes PackageBlockOf(const Package& p, const PackageBlockBytes& base);
// A package is present when it lists files or names a ZIP archive.
bool PackagePresent(const Package& p);
bool FilesMode(const Package& p);
// A name of at most 12 characters without drive, directory, "..", blank or wildcard.
bool PlainFileName(const std::string& name);

}  // namespace vlt::ins
