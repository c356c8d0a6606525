// Work on a large schematic done on several threads: a count of stretches, each
// on a thread of its own, the first on the calling one.
#pragma once
#include <cstddef>
#include <functional>

namespace vlt {

// The most threads one step of the import runs on: more were no faster.
constexpr size_t kMostSideBySide = 8;

// How many stretches of at least `least` items each n items make, up to one per usable
// processor and kMostSideBySide; 1 for a small n, without asking about processors.
size_t StretchesFor(size_t n, size_t least);
// Runs work(w) for every w below count, each on a thread of its own (on this one when no
// thread is to be had), and returns once all have ended; what one threw is thrown again
// here, the earliest stretch's first.
void SideBySide(size_t count, const std::function<void(size_t)>& work);


}  // namespace vlt
