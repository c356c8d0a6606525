// A diff written out: text for a terminal or a CI log, json, and markdown, a
// table fit for a pull-request comment. Currents in engineering units in the
// text and the markdown (three significant digits), in A in the json; names with
// control characters written as \xNN, and in markdown with what it would read as
// markup (a table bar, an emphasis, a link, a mention) escaped.
#pragma once
#include <string>

#include "budget/diff/diff_compare.h"

namespace vlt {

std::string DiffText(const DiffResult& r, const std::string& oldPath, const std::string& newPath);
std::string DiffJson(const DiffResult& r, const std::string& oldPath, const std::string& newPath);
std::string DiffMarkdown(const DiffResult& r, const std::string& oldPath, const std::string& newPath);

}  // namespace vlt
