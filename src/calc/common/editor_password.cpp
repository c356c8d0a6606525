// Until the password dialog is built, editing is allowed only with the switch off.
#include "calc/common/editor_password.h"

namespace vlt {

bool AskEditorPassword(CalcContext& c) { return !c.sw.passwordOn; }

}  // namespace vlt
