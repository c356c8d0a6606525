// The text scrambler: a batch descrambled with a freshly keyed generator gives
// back the plain texts, the scrambled form stays in the alphabet and hides
// the text, and the seed and stream follow from the key text alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scramble/scrambler.h"

namespace vlt {
namespace {

const std::vector<std::string> kBatch = {
    "Supply Current and Wattage Calculator", "\xC9\xCD\xCD\xBB \xBA\xFE\xFF", "",
    std::string("tab\tstays") + '\x1F', "F1 = Help   ESC = Exit/Abort"};

TEST(Scrambler, ABatchScrambledAndDescrambledInOrderComesBack) {
  Scrambler s;
  KeyScrambler(s, "key one");
  std::vector<std::string> texts = kBatch;
  for (std::string& t : texts) Scramble(s, t);
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].size(), kBatch[i].size());
    if (kBatch[i].size() > 3) {
      EXPECT_NE(texts[i], kBatch[i]);
    }
    for (size_t j = 0; j < texts[i].size(); ++j) {
      const unsigned char plain = kBatch[i][j], code = texts[i][j];
      if (plain < 32) {
        EXPECT_EQ(code, plain) << "codes below the alphabet stay";
      } else {
        EXPECT_GE(code, 32);
      }
    }
  }
  KeyScrambler(s, "key one");
  for (std::string& t : texts) Descramble(s, t);
  EXPECT_EQ(texts, kBatch);
}

TEST(Scrambler, AnotherKeyOrAnotherOrderDoesNotGiveThePlainText) {
  Scrambler s;
  KeyScrambler(s, "key one");
  std::string a = kBatch[0], b = kBatch[4];
  Scramble(s, a);
  Scramble(s, b);
  KeyScrambler(s, "key two");
  std::string wrongKey = a;
  Descramble(s, wrongKey);
  EXPECT_NE(wrongKey, kBatch[0]);
  KeyScrambler(s, "key one");
  std::string wrongOrder = b;
  Descramble(s, wrongOrder);
  EXPECT_NE(wrongOrder, kBatch[4]);
}

TEST(Scrambler, SeedShiftsInTheKeyTextAndSquares) {
  // "AB": (65 << 1) ^ 66 = 192; 192 * 192 - 17.
  EXPECT_EQ(ScrambleSeed("AB"), 36847u);
  EXPECT_EQ(ScrambleSeed(""), 0u - 17u);
  // 32-bit arithmetic: a long key wraps instead of growing.
  const std::string longKey(40, '\xFF');
  uint32_t v = 0;
  for (char ch : longKey) v = (v << 1) ^ static_cast<unsigned char>(ch);
  EXPECT_EQ(ScrambleSeed(longKey), v * v - 17u);
}

TEST(Scrambler, KeyingAnewRestartsTheStreamAndShiftsStayInTheAlphabet) {
  Scrambler s;
  KeyScrambler(s, "stream");
  std::vector<int> first;
  int distinct[kAlphabetSize] = {};
  for (int i = 0; i < 5000; ++i) {
    const int k = NextShift(s);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, kAlphabetSize);
    if (i < 50) first.push_back(k);
    distinct[k] = 1;
  }
  int used = 0;
  for (int d : distinct) used += d;
  EXPECT_GT(used, kAlphabetSize * 9 / 10) << "the shifts cover the alphabet";
  KeyScrambler(s, "stream");
  for (int k : first) EXPECT_EQ(NextShift(s), k);
}

}  // namespace
}  // namespace vlt
