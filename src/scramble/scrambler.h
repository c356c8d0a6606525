// The text scrambler. Display texts that name the program are kept in the
// executable scrambled over the alphabet of the kAlphabetSize character codes
// from 32 on, and descrambled into working strings once at start-up. The key
// stream comes from a linear congruential generator whose outputs pass
// through a shuffle table; it is keyed from a key text, and keyed anew before
// each batch of texts, so a batch scrambled and descrambled in the same order
// uses the same stream. Codes outside the alphabet are left as they are.
#pragma once
#include <cstdint>
#include <string>

namespace vlt {

constexpr int kAlphabetSize = 224;  // codes 32..255
constexpr int kShuffleTableSize = 97;

struct Scrambler {
  uint32_t state = 0;  // the generator's last output
  uint32_t last = 0;   // the previous draw, which picks the next table entry
  uint32_t table[kShuffleTableSize] = {};
};

// The 32-bit seed of a key text: each character is exclusive-ored into the value
// shifted left by one; the seed is the square of the result less a small constant.
uint32_t ScrambleSeed(const std::string& keyText);
// Keys the generator from a key text: the seed starts it, its first outputs fill the table.
void KeyScrambler(Scrambler& s, const std::string& keyText);
// The next draw scaled to the alphabet: truncate(draw * kAlphabetSize), draw in [0, 1).
int NextShift(Scrambler& s);
// Scramble and descramble one text in place, drawing one shift per character.
void Scramble(Scrambler& s, std::string& text);
void Descramble(Scrambler& s, std::string& text);

}  // namespace vlt
