// Appending numbers and fields straight to an output buffer, without a
// temporary string per value: the csv and json of a million lines are made of
// these. Numbers are written as NumberText writes them (ten significant digits,
// "%.10g"); strings as csv fields or json strings.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vlt {

// Room a Put call below may fill: a number, or a record's text field as UTF-8 escaped.
constexpr int kPutRoom = 96;

// v at ten significant digits ("0.045", "5", "1e-07"), no "-0".
void AppendNumber(std::string& out, double v);
void AppendInteger(std::string& out, int64_t v);
// The same into a buffer with kPutRoom bytes free; they return the end.
char* PutNumber(char* p, double v);
char* PutInteger(char* p, int64_t v);
// A code page 437 field of a record without its trailing blanks, as UTF-8 (at most 3
// bytes a character); for json with quote and backslash escaped (the code page's
// control bytes stand for printable symbols).
char* PutCp437(char* p, const uint8_t* field, int width, bool json);
// The same with every character, trailing blanks included, and nothing escaped.
char* PutCp437Field(char* p, const uint8_t* field, int width);
// v as FormatFixed(v, 0, 2) writes it ("5.00", "-0.50"); at most 48 bytes for any |v|
// below 1e40, as every Real6 is.
char* PutFixed2(char* p, double v);
// v right-aligned in width characters, or wider when it needs more.
char* PutIntegerRight(char* p, int64_t v, int width);
// A csv field: quoted, quotes doubled, when it holds a comma, a quote, a line break or
// blanks at its ends (NeedsCsvQuotes).
bool NeedsCsvQuotes(std::string_view f);
void AppendCsvField(std::string& out, std::string_view f);
// A json string in quotes: quote, backslash and control characters escaped, bytes that
// are not UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view s);
// The characters of a UTF-8 text: its code points, the columns it takes on a terminal.
size_t CodePoints(std::string_view s);
// The length of the well-formed UTF-8 sequence at s[i] (1 to 4), 0 when there is none.
size_t Utf8SequenceLength(std::string_view s, size_t i);
// A current or other value in engineering units at three significant digits:
// "4.00 nA", "1.00 µA", "6.40 mA", "12.3 A" (unit after the prefix).
std::string EngineeringText(double v, const char* unit);
// The same at p (at most kPutRoom bytes with a unit of a few bytes), right-aligned in
// width characters, or after one blank when it needs width or more.
char* PutEngineering(char* p, double v, const char* unit, int width);

}  // namespace vlt
