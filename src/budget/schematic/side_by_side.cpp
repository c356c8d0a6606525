/*
 * Hands out numbered stretches of work through one shared counter and waits until all are done.
 * SideBySide wraps the counter loop in a closure, which runs on the calling thread and on either
 * kept or freshly started ones. Workers passes that closure to its threads by address under the
 * mutex, and Serve is the loop each kept thread sits in.
 */
#include "budget/schematic/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>

#include "platform/processor.h"

namespace vlt {

Workers::~Workers() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void Workers::Run(size_t n, const std::function<void()>& run) {
  while (threads_.size() < n) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: those there are do the rest
    }
  }
  {
    std::lock_guard<std::mutex> lock(m_);
    // Only the address is kept, which holds because Run does not return before busy_ is back to 0.
    job_ = &run;
    wanted_ = std::min(n, threads_.size());
    ++round_;
  }
  wake_.notify_all();
  run();
  std::unique_lock<std::mutex> lock(m_);
  wanted_ = 0;  // the work is all taken: a thread not yet woken has nothing to do
  done_.wait(lock, [this] { return busy_ == 0; });
  job_ = nullptr;
}

void Workers::Serve() {
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(m_);
  for (;;) {
    // The round keeps a thread that has finished a job from taking the same one again while
    // wanted_ is still above 0.
    wake_.wait(lock, [&] { return stop_ || (wanted_ > 0 && round_ != seen); });
    if (stop_) return;
    seen = round_;
    --wanted_;
    ++busy_;
    const std::function<void()>* job = job_;
    lock.unlock();
    (*job)();
    lock.lock();
    if (--busy_ == 0) done_.notify_all();
  }
}

size_t ThreadsFor(size_t n, size_t least) {
  // 5000 items at 2048 each give 2 here; 4000 give 1, and the caller works alone.
  const size_t most = std::min(kMostSideBySide, n / std::max<size_t>(least, 1));
  if (most < 2) return 1;
  return std::max<size_t>(1, std::min(most, static_cast<size_t>(UsableProcessors())));
}

void SideBySide(size_t count, size_t threads, const std::function<void(size_t)>& work, Workers* workers) {
  // Each stretch has its own slot, so the threads store exceptions without a lock.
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
  const size_t others = std::min(threads, count) > 0 ? std::min(threads, count) - 1 : 0;
  if (workers != nullptr && others > 0) {
    workers->Run(others, run);
  } else {
    std::vector<std::thread> started;
    for (size_t t = 0; t < others; ++t) {
      try {
        started.emplace_back(run);
      } catch (const std::system_error&) {
        break;  // no more threads to be had: those there are do the rest
      }
    }
    run();
    for (std::thread& t : started) t.join();
  }
  for (const std::exception_ptr& e : thrown)
    if (e) std::rethrow_exception(e);
}

}  // namespace vlt
