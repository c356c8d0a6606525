// Refusing names that reach a file already in use.
#include "calc/data/name_refusal.h"

#include <algorithm>
#include <cctype>

#include "calc/data/data_windows.h"
#include "toolkit/boxes.h"

namespace vlt {

namespace {

// Taking each char as unsigned keeps toupper defined for bytes above 127, which a signed char
// would pass as negative numbers.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::toupper(ch); });
  return s;
}

}  // namespace

bool SameDosFile(const Dos& d, const std::string& a, const std::string& b) {
  // Comparing the expanded names first matches a.dat with A.DAT even when DosResolve fails; the
  // second test needs both names to resolve.
  if (Upper(DosExpand(d, a)) == Upper(DosExpand(d, b))) return true;
  std::string x, y;
  return DosResolve(d, a, x) == dos::kOk && DosResolve(d, b, y) == dos::kOk && x == y;
}

bool NamesOpenFile(const Dos& d, const DataState& data, const std::string& name) {
  const std::string* open[] = {&data.File(Slot::First).name, &data.File(Slot::Second).name, &data.dataBase.name};
  for (const std::string* other : open) {
    // A name that is empty or only spaces stands for no file, so it is skipped before the
    // comparison.
    if (!other->empty() && other->find_first_not_of(' ') != std::string::npos &&
        SameDosFile(d, name, *other)) {
      return true;
    }
  }
  return false;
}

void ShowNameRefused(Toolkit& tk, const std::string& line1, const std::string& line2) {
  ShowBox(tk, win::kNameRefused, {"", line1, line2, ""}, KeyWait(8), BoxBell::First);
}

void ShowOwnFileError(Toolkit& tk) {
  ShowNameRefused(tk, " specified input file cannot", "    be written to itself");
}

}  // namespace vlt
