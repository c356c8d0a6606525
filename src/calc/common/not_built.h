// The notice shown by actions that are not built yet: a one-line box that
// waits for a key.
#pragma once
#include <string>

#include "calc/context.h"

namespace vlt {

// Shows " Not built yet: <what> " in a small box and waits for a key.
void ShowNotBuiltYet(CalcContext& c, const std::string& what);

}  // namespace vlt
