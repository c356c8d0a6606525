// Work on a large schematic done on several threads: a number of stretches,
// each done whole by one thread, the threads taking the next stretch not yet
// taken as they finish one, so a thread the machine holds back delays no more
// than the stretch it has. The calling thread is one of them.
#pragma once
#include <cstddef>
#include <functional>

namespace vlt {

// The most threads one step of the import runs on: more were no faster.
constexpr size_t kMostSideBySide = 8;

// How many threads n items of work are worth at `least` items a thread, up to one per
// usable processor and kMostSideBySide; 1 for a small n, without asking about processors.
size_t ThreadsFor(size_t n, size_t least);
// Runs work(w) for every stretch w below count on up to `threads` threads (this one
// alone when there is no other to be had) and returns once all have ended; what one
// threw is thrown again here, the earliest stretch's.
void SideBySide(size_t count, size_t threads, const std::function<void(size_t)>& work);

}  // namespace vlt
