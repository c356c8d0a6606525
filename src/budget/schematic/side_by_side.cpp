#include "budget/schematic/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/processor.h"

namespace vlt {

size_t ThreadsFor(size_t n, size_t least) {
  const size_t most = std::min(kMostSideBySide, n / std::max<size_t>(least, 1));
  if (most < 2) return 1;
  return std::max<size_t>(1, std::min(most, static_cast<size_t>(UsableProcessors())));
}

void SideBySide(size_t count, size_t threads, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> thrown(count);
  std::atomic<size_t> next{0};
  auto run = [&] {
    for (size_t w = next++; w < count; w = next++) {
      try {
        work(w);
      } catch (...) {
        thrown[w] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> others;
  for (size_t t = 1; t < std::min(threads, count); ++t) {
    try {
      others.emplace_back(run);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: those there are do the rest
    }
  }
  run();
  for (std::thread& t : others) t.join();
  for (const std::exception_ptr& e : thrown)
    if (e) std::rethrow_exception(e);
}

}  // namespace vlt
