// The field editor as a widget: a field of width cells drawn black on light
// grey, edited key by key by the line-editing core until a key ends it, and
// then drawn in the colours it is left in. EditField runs one on the modal
// loop; a screen that hands keys to a field among keys of its own (the data
// editor's cells) keeps one open and gives it the keys itself.
#pragma once
#include <string>

#include "toolkit/input.h"
#include "toolkit/line_editing.h"
#include "toolkit/widget.h"

namespace vlt {

class FieldEditor : public Widget {
 public:
  // The field at a window position. options stays the caller's: Esc in cell mode clears
  // its cellMode, the first typed character its clearMessageRow.
  FieldEditor(int column, int row, int width, const std::string& initialText, bool upDownEnds,
              FieldOptions& options);

  // Every key is taken: an ending key ends the field (done), any other edits it.
  bool OnEvent(const KeyCode& key) override;
  // The field as it stands; once done, in the colours it is left in.
  void Draw(Toolkit& tk) override;

  // How the field ended (the text is the field's text at any time).
  const FieldEdit& Result() const { return result_; }

 private:
  int column_, row_;
  bool cellMode_;  // as the field was opened (Esc clears the caller's option)
  EditKeys keys_;
  FieldOptions& options_;
  EditLine line_;
  FieldEdit result_;
  bool clearRow_ = false;  // the message row is to be blanked before the field is drawn
};

}  // namespace vlt
