// A text file written through the engine from a screen: the creation is run
// again while its DOS error box is answered with Retry.
#pragma once
#include <functional>
#include <string>

#include "calc/engine/text_file.h"
#include "toolkit/dos_error_box.h"

namespace vlt {

// Writes `text` into the file `name`, creating it again while the DOS error box of a
// failed creation (at screen row `row`) is answered with Retry; the last try's outcome.
// `created` is called once the file is created, before its bytes go out.
TextFileOutcome WriteTextFileRetrying(Toolkit& tk, const DosErrorStyle& style, int row, Dos& d,
                                      const std::string& name, const std::string& text,
                                      const std::function<void()>& created);

}  // namespace vlt
