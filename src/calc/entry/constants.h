// The variable constants: the assignment dialog with its one-line command
// language, the box that shows them, and disabling them all. Data entry
// reaches them with F3, F5 and F4.
#pragma once
#include "calc/context.h"
#include "toolkit/input.h"

namespace vlt {

bool AnyConstantEnabled(const VariableConstants& v);
// Turns the three constants off; their values stay stored.
void DisableAllConstants(VariableConstants& v);

// Runs the assignment dialog inside the VARIABLE CONSTANTS ASSIGNMENT window the
// caller opened; true when any constant is enabled afterwards. Its fields are edited
// with the data-entry session's field options, in the dialog's colours.
bool AssignConstants(Toolkit& tk, VariableConstants& v, FieldOptions& fields);
// The CURRENT CONSTANTS box, opened and closed here.
void ShowConstants(Toolkit& tk, const VariableConstants& v);
// Turns every constant off and tells so in a timed box.
void DisableConstants(Toolkit& tk, VariableConstants& v);

}  // namespace vlt
