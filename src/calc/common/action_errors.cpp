// The ACTION error boxes as one table: window, title, text lines and the
// indent of "Hit any key...". All use the error scheme, open silently and
// ring the error bell after their texts.
#include "calc/common/action_errors.h"

#include <string>
#include <vector>

#include "calc/common/common_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

struct ErrorBox {
  WindowSpec window;
  std::vector<std::string> lines;
  int indent;
};

// The box of one error, its texts filled in.
ErrorBox BoxFor(ActionError error, int fileNumber) {
  switch (error) {
    case ActionError::ActionNumber:
      return {win::kActionNumberError,
              {" Selected Action number exceeds", " available selection"}, 8};
    case ActionError::FileNumber:
      return {win::kFileNumberError,
              {" Selected File number exceeds", " available selection"}, 8};
    case ActionError::Overflow:
      return {win::kOverflowError,
              {" Second input parameter (file number) cannot be",
               " greater than " + std::to_string(kMaxInputFiles) + ", the maximum number of input",
               " files for read/write operations."},
              18};
    case ActionError::NoSuchFile:
      break;
  }
  return {win::kNoSuchFileError,
          {" No such file opened for file #" + std::to_string(fileNumber) + "!"}, 11};
}

}  // namespace

void ShowActionError(Toolkit& tk, ActionError error, int fileNumber) {
  const ErrorBox box = BoxFor(error, fileNumber);
  std::vector<BoxLine> rows{""};
  rows.insert(rows.end(), box.lines.begin(), box.lines.end());
  rows.emplace_back("");
  ShowBox(tk, box.window, rows, KeyWait(box.indent), BoxBell::AfterLines);
  if (error == ActionError::FileNumber) ShowCursor(tk);
}

}  // namespace vlt
