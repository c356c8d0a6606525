// The parsers of the fixed 8-position numeric entry: the text typed at a
// numeric prompt becomes an integer or a Real6 value, or the reason it is
// none. They draw nothing; a caller that refuses an entry shows the PROMPT
// ERROR box (EntryAccepted in toolkit/input.h).
#pragma once
#include <cstdint>
#include <string_view>

namespace vlt {

// Why an entry is not a number.
enum class EntryFault : uint8_t {
  None,
  NotADigit,  // a letter, a sign, a blank or a second point among the counted positions
  TooLarge,   // an integer beyond 16 bits
};

// A parsed entry: the value, or 0 and the fault.
template <class T>
struct Parsed {
  T value = 0;
  EntryFault fault = EntryFault::None;
  explicit operator bool() const { return fault == EntryFault::None; }
};

// The text fills the entry's 8 positions (blanks after it, anything past the eighth
// dropped), and only the positions up to the count of non-blank characters are read:
// an entry of blanks is 0, a blank among the counted positions is a fault.
Parsed<int16_t> ParseInteger(std::string_view text);
// A non-negative decimal with an optional point, as the Real6 nearest to the typed number.
Parsed<double> ParseReal(std::string_view text);

}  // namespace vlt
