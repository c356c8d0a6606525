// The DOS error boxes in the installer's style.
#include "install/installer_errors.h"

#include "toolkit/dos_error_box.h"

namespace vlt::ins {

bool ReportDosError(Toolkit& tk, int code, int row) {
  return ShowDosErrorBox(tk, DosErrorStyle{kErrorScheme, " I/O ERROR ", true}, code, row);
}

}  // namespace vlt::ins
