// Appending numbers and fields straight to an output buffer, without a
// temporary string per value: the csv and json of a million lines are made of
// these. Numbers are written as NumberText writes them (ten significant digits,
// "%.10g"); strings as csv fields or json strings.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vlt {

// v at ten significant digits ("0.045", "5", "1e-07"), no "-0".
void AppendNumber(std::string& out, double v);
void AppendInteger(std::string& out, int64_t v);
// A csv field: quoted, quotes doubled, when it holds a comma, a quote, a line break or
// blanks at its ends.
void AppendCsvField(std::string& out, std::string_view f);
// A json string in quotes: quote, backslash and control characters escaped, bytes that
// are not UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view s);
// A current or other value in engineering units at three significant digits:
// "4.00 nA", "1.00 µA", "6.40 mA", "12.3 A" (unit after the prefix).
std::string EngineeringText(double v, const char* unit);

}  // namespace vlt
