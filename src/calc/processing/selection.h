// Choosing the DataFiles of a processing cycle: the table of open files, the
// selection command line and its parser, and the common Assigned Vcc asked
// when two files are processed together. The command line is 11 positions,
// blank behind the typed text; the parser overwrites positions it ignores
// with a tilde, and the processing walk skips tildes.
#pragma once
#include <string>

#include "calc/context.h"

namespace vlt {

constexpr int kSelectionLength = 11;

// Draws the table of open files and the instructions into the current window.
void ShowSelectionTable(Toolkit& tk, const DataState& data);
// Shows the table, prompts until a command is accepted, shows the notice for
// ignored characters; returns the cleaned command line (11 positions) and
// whether two files were chosen (a common Assigned Vcc is needed).
void ParseSelection(Toolkit& tk, const DataState& data, std::string& selection, bool& commonVcc);
// Asks for the Assigned Vcc of a combination of files until it reads as a number.
double AskCommonVcc(Toolkit& tk);

}  // namespace vlt
