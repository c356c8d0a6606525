// The package block's texts through the shared scrambler, keyed with the
// installer's key text anew for each batch.
#include "install/package_scramble.h"

#include "scramble/scrambler.h"

namespace vlt::ins {

namespace {
constexpr const char* kInstallerKeyText = "Instal package block";
}  // namespace

void ScrambleBatch(std::vector<std::string>& texts) {
  Scrambler s;
  KeyScrambler(s, kInstallerKeyText);
  for (std::string& t : texts) Scramble(s, t);
}

void DescrambleBatch(std::vector<std::string>& texts) {
  Scrambler s;
  KeyScrambler(s, kInstallerKeyText);
  for (std::string& t : texts) Descramble(s, t);
}

}  // namespace vlt::ins
