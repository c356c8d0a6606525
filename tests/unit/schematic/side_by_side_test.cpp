// Work side by side, on threads started for the step or kept for several: every
// stretch runs once, round after round on the same kept threads, and what a
// stretch threw is thrown again, the earliest stretch's.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "budget/schematic/side_by_side.h"

namespace vlt::test {
namespace {

TEST(SideBySide, EveryStretchRunsOnceAndTheEarliestThrowIsThrownAgain) {
  Workers kept;
  for (Workers* workers : {&kept, static_cast<Workers*>(nullptr)}) {
    for (int round = 0; round < 50; ++round) {
      std::vector<std::atomic<int>> ran(100);
      SideBySide(ran.size(), 1 + round % 6, [&](size_t w) { ran[w]++; }, workers);
      for (const std::atomic<int>& r : ran) ASSERT_EQ(r.load(), 1) << "round " << round;
    }
    try {
      SideBySide(20, 4, [](size_t w) {
        if (w == 7 || w == 13) throw std::runtime_error(std::to_string(w));
      }, workers);
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "7");
    }
  }
}

}  // namespace
}  // namespace vlt::test
