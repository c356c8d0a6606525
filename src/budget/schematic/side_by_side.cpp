#include "budget/schematic/side_by_side.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/processor.h"

namespace vlt {

size_t StretchesFor(size_t n, size_t least) {
  const size_t most = std::min(kMostSideBySide, n / std::max<size_t>(least, 1));
  if (most < 2) return 1;
  return std::max<size_t>(1, std::min(most, static_cast<size_t>(UsableProcessors())));
}

void SideBySide(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> thrown(count);
  auto run = [&](size_t w) {
    try {
      work(w);
    } catch (...) {
      thrown[w] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  for (size_t w = 1; w < count; ++w) {
    try {
      threads.emplace_back(run, w);
    } catch (const std::system_error&) {
      run(w);
    }
  }
  if (count > 0) run(0);
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : thrown)
    if (e) std::rethrow_exception(e);
}

}  // namespace vlt
