// The INSTAL.DAT reader. Blanks around a key and around a value are dropped;
// a line ends at LF, with or without CR before it. A UTF-8 byte order mark
// that an editor put at the start of the file is skipped. KEYS holds at most
// 14 characters, so that the Enter typed after them still fits the 15 keys
// the keyboard buffer takes.
#include "install/instal_dat.h"

#include <cstring>

#include "install/package_block.h"

namespace vlt::ins {

namespace {

struct KeyRule {
  const char* key;
  size_t maxLength;
  bool plainFile;                                 // a plain file name, kept in upper case
  std::optional<std::string> InstalDat::*single;  // where the value goes; FILE: none
};

const KeyRule kKeys[] = {
    {"NAME", kMaxPackageName, false, &InstalDat::name},
    {"SUBTITLE", kMaxSubtitle, false, &InstalDat::subtitle},
    {"BOTTOMBAR", kMaxBottomBar, false, &InstalDat::bottomBar},
    {"DIRECTORY", kMaxDirectory, false, &InstalDat::directory},
    {"KEYS", kMaxKeystrokes - 1, false, &InstalDat::keys},
    {"ZIP", kMaxFileName, true, &InstalDat::zip},
    {"FILE", kMaxFileName, true, nullptr},
};

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

std::string Upper(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

const KeyRule* FindKey(const std::string& key) {
  for (const KeyRule& k : kKeys)
    if (key == k.key) return &k;
  return nullptr;
}

// Stores one accepted value.
void Store(InstalDat& out, const KeyRule& rule, const std::string& value) {
  const std::string v = rule.plainFile ? Upper(value) : value;
  if (rule.single != nullptr)
    out.*rule.single = v;
  else
    out.files.push_back(v);
}

bool Fail(InstalDatError& error, int line, const std::string& reason) {
  error = InstalDatError{line, reason};
  return false;
}

}  // namespace

bool ParseInstalDat(const std::string& text, InstalDat& out, InstalDatError& error) {
  out = InstalDat{};
  static const char kByteOrderMark[] = "\xEF\xBB\xBF";
  size_t start = text.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
  int number = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == ';') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return Fail(error, number, "no KEY=VALUE");
    const std::string key = Upper(Trim(line.substr(0, eq)));
    const std::string value = Trim(line.substr(eq + 1));
    const KeyRule* rule = FindKey(key);
    if (rule == nullptr) return Fail(error, number, "unknown key " + key.substr(0, 12));
    if (value.size() > rule->maxLength)
      return Fail(error, number, key + " longer than " + std::to_string(rule->maxLength));
    if (rule->plainFile && !PlainFileName(value))
      return Fail(error, number, key + " is no plain file name");
    if (rule->single == nullptr && out.files.size() >= static_cast<size_t>(kMaxPackageFiles))
      return Fail(error, number, "more than 50 FILE lines");
    Store(out, *rule, value);
  }
  return true;
}

}  // namespace vlt::ins
