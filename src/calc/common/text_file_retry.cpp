#include "calc/common/text_file_retry.h"

namespace vlt {

// Writes the file, retrying a failed creation on request.
TextFileOutcome WriteTextFileRetrying(Toolkit& tk, const DosErrorStyle& style, int row, Dos& d,
                                      const std::string& name, const std::string& text,
                                      const std::function<void()>& created) {
  TextFileOutcome outcome;
  RetryOnError(tk, style, row, [&] {
    outcome = WriteTextFile(d, name, text, created);
    const auto* refused = std::get_if<NotCreated>(&outcome);
    return refused != nullptr ? refused->error.code : dos::kOk;
  });
  return outcome;
}

}  // namespace vlt
