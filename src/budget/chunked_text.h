// The work of a million lines done in chunks side by side: the items are cut
// into one run per processor (for small counts one run only), each run works on
// its own range, and the results are joined in order, so they are the same as
// one run would give.
#pragma once
#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "budget/text_pieces.h"

namespace vlt {

// How many runs RunInChunks cuts count items into.
inline size_t ChunkRuns(size_t count) {
  constexpr size_t kLeastPerRun = 1 << 15;
  const size_t processors = std::max(1u, std::thread::hardware_concurrency());
  return std::max<size_t>(1, std::min({processors, size_t{16}, count / kLeastPerRun}));
}

// Calls work(run, begin, end) for each of ChunkRuns(count) runs over [0, count), side by
// side. A run that runs out of memory makes the call throw std::bad_alloc, as one run would.
inline void RunInChunks(size_t count, const std::function<void(size_t, size_t, size_t)>& work) {
  const size_t runs = ChunkRuns(count);
  std::vector<char> outOfMemory(runs, 0);
  auto run = [&](size_t r) {
    try {
      work(r, count * r / runs, count * (r + 1) / runs);
    } catch (const std::bad_alloc&) {
      outOfMemory[r] = 1;
    }
  };
  std::vector<std::thread> threads;
  for (size_t r = 1; r < runs; ++r) threads.emplace_back(run, r);
  run(0);
  for (std::thread& t : threads) t.join();
  if (std::find(outOfMemory.begin(), outOfMemory.end(), 1) != outOfMemory.end()) throw std::bad_alloc();
}

// Calls write(piece, begin, end) over [0, count) in runs and puts the pieces after out.
inline void AppendChunked(TextPieces& out, size_t count,
                          const std::function<void(std::string&, size_t, size_t)>& write) {
  std::vector<std::string> pieces(ChunkRuns(count));
  RunInChunks(count, [&](size_t r, size_t begin, size_t end) { write(pieces[r], begin, end); });
  for (std::string& p : pieces) out.Add(std::move(p));
}

}  // namespace vlt
