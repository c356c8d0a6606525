// The package block inside the executable. The block is initialised data, so
// the file holds it byte for byte as the program has it in memory; the
// installer finds it in its file by the marker at its start. Texts are
// scrambled as one batch in block order (bottom bar, subtitle, keystrokes,
// package name, ZIP name, directory, then the 50 file names), so loading
// descrambles them in that order with the same key stream.
#include "install/package_block.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "install/package_scramble.h"

namespace vlt::ins {

namespace {

// The block's fields in file order; every member is bytes, so there is no padding.
struct PackageBlockImage {
  uint8_t marker[11];
  uint8_t hotKey[2];  // character code, scan code
  uint8_t reserved1[80];
  uint8_t bottomBar[45], subtitle[56], keystrokes[16];
  uint8_t reserved2[30];
  uint8_t windowSound, errorSound, master, colourSetting;
  uint8_t reserved3[15];
  uint8_t blockPosition[4];
  uint8_t checkFiles, offerDeletion;
  uint8_t name[26], zipName[13], directory[9];
  uint8_t fileCount;
  uint8_t files[kMaxPackageFiles * pb::FileEntrySize];
};
static_assert(sizeof(PackageBlockImage) == kPackageBlockSize);
static_assert(offsetof(PackageBlockImage, bottomBar) == pb::BottomBar);
static_assert(offsetof(PackageBlockImage, windowSound) == pb::WindowSound);
static_assert(offsetof(PackageBlockImage, blockPosition) == pb::BlockPosition);
static_assert(offsetof(PackageBlockImage, name) == pb::PackageName);
static_assert(offsetof(PackageBlockImage, files) == pb::FileList);

// Where each text of the batch lies and how long it may be, in block order.
struct TextField {
  int offset;
  size_t maxLength;
};
constexpr TextField kTextFields[] = {
    {pb::BottomBar, kMaxBottomBar},   {pb::Subtitle, kMaxSubtitle},
    {pb::Keystrokes, kMaxKeystrokes}, {pb::PackageName, kMaxPackageName},
    {pb::ZipName, kMaxFileName},      {pb::Directory, kMaxDirectory},
};

int32_t GetInt32(const PackageBlockBytes& b, int at) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                              static_cast<uint32_t>(b[at + 2]) << 16 |
                              static_cast<uint32_t>(b[at + 3]) << 24);
}

void PutInt32(PackageBlockBytes& b, int at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// The stored characters of a ShortString (length byte cut to its field).
std::string GetShort(const PackageBlockBytes& b, int at, size_t maxLength) {
  size_t n = b[at] < maxLength ? b[at] : maxLength;
  return std::string(reinterpret_cast<const char*>(&b[at + 1]), n);
}

// A ShortString into its field, the rest of the field zero.
void PutShort(PackageBlockBytes& b, int at, size_t maxLength, const std::string& s) {
  size_t n = s.size() < maxLength ? s.size() : maxLength;
  b[at] = static_cast<uint8_t>(n);
  for (size_t i = 0; i < maxLength; ++i) b[at + 1 + i] = i < n ? static_cast<uint8_t>(s[i]) : 0;
}

int FileEntry(int i) { return pb::FileList + i * pb::FileEntrySize; }

}  // namespace

// The block as built: a master without a package, window sound off, error sound on,
// colour setting 3, check-files on, no deletion offer, hot-key F9.
constexpr PackageBlockImage BuiltBlock() {
  PackageBlockImage b{};
  const uint8_t marker[] = {10, 0xEC, 0xEA, 0xF9, 0xFC, 0xB0, 0xF7, 0xF8, 0xFD, 0xE1, 0xE3};
  for (size_t i = 0; i < sizeof marker; ++i) b.marker[i] = marker[i];
  b.hotKey[1] = 67;
  b.errorSound = 1;
  b.master = 1;
  b.colourSetting = 3;
  b.checkFiles = 1;
  return b;
}

// The block lives in the initialised data (constinit: its bytes are in the file as they
// are in memory); `used` keeps it in the executable.
__attribute__((used)) constinit PackageBlockImage gPackageBlock = BuiltBlock();

PackageBlockBytes LoadedPackageBlock() {
  const auto* p = reinterpret_cast<const uint8_t*>(&gPackageBlock);
  return PackageBlockBytes(p, p + kPackageBlockSize);
}

bool PlainFileName(const std::string& name) {
  if (name.empty() || name.size() > kMaxFileName || name == "." || name == "..") return false;
  for (unsigned char ch : name)
    if (ch <= ' ' || ch >= 127 || std::strchr("\\/:*?\"<>|+,;=[]", ch) != nullptr) return false;
  return true;
}

Package LoadPackageBlock(const PackageBlockBytes& b) {
  Package p;
  std::vector<std::string> texts;
  for (const TextField& f : kTextFields) texts.push_back(GetShort(b, f.offset, f.maxLength));
  for (int i = 0; i < kMaxPackageFiles; ++i)
    texts.push_back(GetShort(b, FileEntry(i), kMaxFileName));
  DescrambleBatch(texts);
  p.bottomBar = texts[0];
  p.subtitle = texts[1];
  p.keystrokes = texts[2];
  p.name = texts[3];
  p.zipName = texts[4];
  p.directory = texts[5];
  const int count = b[pb::FileCount] < kMaxPackageFiles ? b[pb::FileCount] : kMaxPackageFiles;
  for (int i = 0; i < count; ++i) {
    const std::string& name = texts[6 + i];
    if (PlainFileName(name))
      p.fileNames.push_back(name);
    else
      p.refusedNames.push_back(name);
  }
  if (!p.zipName.empty() && !PlainFileName(p.zipName)) {
    p.refusedNames.push_back(p.zipName);
    p.zipName.clear();
  }
  p.windowSound = b[pb::WindowSound] == 1;
  p.errorSound = b[pb::ErrorSound] == 1;
  p.master = b[pb::MasterFlag] == 1;
  p.colourSetting =
      b[pb::ColourSetting] >= 2 && b[pb::ColourSetting] <= 5 ? b[pb::ColourSetting] : 3;
  p.checkFiles = b[pb::CheckFiles] == 1;
  p.offerDeletion = b[pb::OfferDeletion] != 0;
  p.hotKeyChar = b[pb::HotKeyChar];
  p.hotKeyScan = b[pb::HotKeyScan];
  p.blockPosition = GetInt32(b, pb::BlockPosition);
  return p;
}

PackageBlockBytes PackageBlockOf(const Package& p, const PackageBlockBytes& base) {
  PackageBlockBytes b = base;
  b.resize(kPackageBlockSize);
  std::vector<std::string> texts = {p.bottomBar, p.subtitle, p.keystrokes,
                                    p.name,      p.zipName,  p.directory};
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = texts[i].substr(0, kTextFields[i].maxLength);
  const int count = p.fileNames.size() < kMaxPackageFiles ? static_cast<int>(p.fileNames.size())
                                                          : kMaxPackageFiles;
  for (int i = 0; i < kMaxPackageFiles; ++i)
    texts.push_back(i < count ? p.fileNames[i].substr(0, kMaxFileName) : std::string());
  ScrambleBatch(texts);
  for (size_t i = 0; i < std::size(kTextFields); ++i)
    PutShort(b, kTextFields[i].offset, kTextFields[i].maxLength, texts[i]);
  for (int i = 0; i < kMaxPackageFiles; ++i) {
    PutShort(b, FileEntry(i), kMaxFileName, texts[std::size(kTextFields) + i]);
    b[FileEntry(i) + pb::FileEntrySize - 1] = 0;
  }
  b[pb::FileCount] = static_cast<uint8_t>(count);
  b[pb::WindowSound] = p.windowSound ? 1 : 0;
  b[pb::ErrorSound] = p.errorSound ? 1 : 0;
  b[pb::MasterFlag] = p.master ? 1 : 0;
  b[pb::ColourSetting] = static_cast<uint8_t>(p.colourSetting);
  b[pb::CheckFiles] = p.checkFiles ? 1 : 0;
  b[pb::OfferDeletion] = p.offerDeletion ? 1 : 0;
  b[pb::HotKeyChar] = p.hotKeyChar;
  b[pb::HotKeyScan] = p.hotKeyScan;
  PutInt32(b, pb::BlockPosition, p.blockPosition);
  return b;
}

bool PackagePresent(const Package& p) { return !p.fileNames.empty() || !p.zipName.empty(); }

bool FilesMode(const Package& p) { return !p.fileNames.empty(); }

}  // namespace vlt::ins
