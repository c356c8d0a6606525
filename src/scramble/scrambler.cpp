// The scrambler's generator: x' = (1366 x + 150889) mod 714025, with a shuffle
// table of 97 entries. A draw takes the entry that the previous draw picks,
// hands it out as entry / 714025 and refills the entry with the next output.
#include "scramble/scrambler.h"

namespace vlt {

namespace {

constexpr uint32_t kModulus = 714025, kMultiplier = 1366, kIncrement = 150889;
constexpr uint32_t kSeedConstant = 17;
constexpr int kFirstCode = 32;

uint32_t Step(uint32_t x) { return (kMultiplier * x + kIncrement) % kModulus; }

// Shifts one code over the alphabet by +k or -k.
char Shift(char ch, int k) {
  const int code = static_cast<unsigned char>(ch);
  if (code < kFirstCode) return ch;
  const int shifted = ((code - kFirstCode + k) % kAlphabetSize + kAlphabetSize) % kAlphabetSize;
  return static_cast<char>(shifted + kFirstCode);
}

}  // namespace

uint32_t ScrambleSeed(const std::string& keyText) {
  uint32_t v = 0;
  for (char ch : keyText) v = (v << 1) ^ static_cast<unsigned char>(ch);
  return v * v - kSeedConstant;
}

void KeyScrambler(Scrambler& s, const std::string& keyText) {
  uint32_t x = ScrambleSeed(keyText) % kModulus;
  for (uint32_t& entry : s.table) entry = x = Step(x);
  s.state = Step(x);
  s.last = s.state;
}

int NextShift(Scrambler& s) {
  const uint32_t j = static_cast<uint32_t>(uint64_t{kShuffleTableSize} * s.last / kModulus);
  s.last = s.table[j];
  s.state = Step(s.state);
  s.table[j] = s.state;
  return static_cast<int>(uint64_t{kAlphabetSize} * s.last / kModulus);
}

void Scramble(Scrambler& s, std::string& text) {
  for (char& ch : text) ch = Shift(ch, NextShift(s));
}

void Descramble(Scrambler& s, std::string& text) {
  for (char& ch : text) ch = Shift(ch, -NextShift(s));
}

}  // namespace vlt
