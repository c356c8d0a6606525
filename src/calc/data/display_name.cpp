// The short name of an input slot shown on the ACTION panel and the FILE
// PROMPT: the whole checked name when directory, name and extension fit in 31
// characters, otherwise the name and extension alone, with NameTruncated set.
#include "calc/data/file_names.h"
#include "calc/data/open_input.h"

namespace vlt {

namespace {
constexpr size_t kDisplayNameMax = 31;
}

// Sets DisplayName and NameTruncated of a slot from its checked name.
void SetDisplayName(FileState& slot) {
  FileNameParts p = SplitFileName(slot.name);
  slot.nameTruncated = p.dir.size() + p.name.size() + p.ext.size() > kDisplayNameMax;
  slot.displayName = slot.nameTruncated ? p.name + p.ext : slot.name;
  if (slot.displayName.size() > kDisplayNameMax) slot.displayName.resize(kDisplayNameMax);
}

}  // namespace vlt
