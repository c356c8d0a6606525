// Names that must not be used for a file because they reach a file already in
// use: the same file typed twice for the two input slots, or an output file
// named after an open DataFile or the DataBase. The refusal is one " ERROR "
// box with two text lines, after which the name is asked again.
#pragma once
#include <string>

#include "calc/context.h"

namespace vlt {

// True when both DOS names reach the same file: the same full name, or two names (other
// spellings, other drives over one directory, links) whose host files are one.
bool SameDosFile(const Dos& d, const std::string& a, const std::string& b);
// True when the name reaches an open DataFile or the DataBase.
bool NamesOpenFile(const Dos& d, const DataState& data, const std::string& name);
// The " ERROR " box with its two lines; waits for a key.
void ShowNameRefused(Toolkit& tk, const std::string& line1, const std::string& line2);
// The " ERROR " box of a name that reaches the input file itself (a report or text
// export over an open file, a Merger that is the Mergee).
void ShowOwnFileError(Toolkit& tk);

}  // namespace vlt
