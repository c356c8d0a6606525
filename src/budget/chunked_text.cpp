#include "budget/chunked_text.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/processor.h"

namespace vlt {

namespace {

// Below this much text one worker writes it sooner than several start.
constexpr size_t kLeastForWorkers = size_t{1} << 20;
// More workers than this gain nothing: they wait on the memory, and the one handing the
// text on becomes the bound. Measured on a million lines: on 2 processors 2 workers are
// the best (1.4 times as fast as one, more give nothing), on 4 processors 4 (2.1 times),
// on 15 processors 8 (3 times; 12 and 15 no faster).
constexpr size_t kMostWorkers = 8;

struct Ring {
  const size_t blocks;
  const std::function<void(size_t, BlockText&)>& format;
  const std::function<bool(size_t, BlockText&)>& deliver;
  std::vector<BlockText> slot;
  std::vector<char> ready;
  std::mutex m;
  std::condition_variable changed;
  size_t next = 0, delivered = 0;
  bool delivering = false, stop = false, outOfMemory = false;

  Ring(size_t count, size_t slots, const std::function<void(size_t, BlockText&)>& f,
       const std::function<bool(size_t, BlockText&)>& d)
      : blocks(count), format(f), deliver(d), slot(slots), ready(slots, 0) {}

  // Hands on the due block and every finished one after it; called with the lock held.
  void DeliverDue(std::unique_lock<std::mutex>& lock) {
    delivering = true;
    while (!stop && delivered < blocks && ready[delivered % slot.size()]) {
      BlockText& t = slot[delivered % slot.size()];
      lock.unlock();
      bool more = false;
      try {
        more = deliver(delivered, t);
      } catch (const std::bad_alloc&) {
        outOfMemory = true;
      }
      lock.lock();
      ready[delivered % slot.size()] = 0;
      ++delivered;
      stop = stop || !more;
      changed.notify_all();
    }
    delivering = false;
  }

  void Work() {
    std::unique_lock<std::mutex> lock(m);
    for (;;) {
      changed.wait(lock, [&] { return stop || next >= blocks || next < delivered + slot.size(); });
      if (stop || next >= blocks) return;
      const size_t b = next++;
      BlockText& t = slot[b % slot.size()];
      lock.unlock();
      bool written = true;
      try {
        t.text.clear();
        t.count = 0;
        format(b, t);
      } catch (const std::bad_alloc&) {
        written = false;
      }
      lock.lock();
      if (!written) {
        stop = outOfMemory = true;
        changed.notify_all();
        return;
      }
      ready[b % slot.size()] = 1;
      if (!delivering && b == delivered) DeliverDue(lock);
    }
  }
};

}  // namespace

size_t FormatWorkers(size_t blocks, size_t bytesPerBlock) {
  if (blocks < 2 || blocks * bytesPerBlock < kLeastForWorkers) return 1;
  return std::min({static_cast<size_t>(UsableProcessors()), kMostWorkers, blocks});
}

void FormatInOrder(size_t blocks, size_t bytesPerBlock, const std::function<void(size_t, BlockText&)>& format,
                   const std::function<bool(size_t, BlockText&)>& deliver) {
  const size_t workers = FormatWorkers(blocks, bytesPerBlock);
  if (workers == 1) {
    BlockText t;
    for (size_t b = 0; b < blocks; ++b) {
      t.text.clear();
      t.count = 0;
      format(b, t);
      if (!deliver(b, t)) return;
    }
    return;
  }
  Ring ring(blocks, 2 * workers, format, deliver);
  std::vector<std::thread> helpers;
  try {
    for (size_t w = 1; w < workers; ++w) helpers.emplace_back([&ring] { ring.Work(); });
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started and this one do the work.
  }
  ring.Work();
  for (std::thread& t : helpers) t.join();
  if (ring.outOfMemory) throw std::bad_alloc();
}

}  // namespace vlt
