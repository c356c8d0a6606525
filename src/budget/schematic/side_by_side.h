// Work on a large schematic done on several threads: a number of stretches,
// each done whole by one thread, the threads taking the next stretch not yet
// taken as they finish one, so a thread the machine holds back delays no more
// than the stretch it has. The calling thread is one of them. The threads are
// started for each step, or kept for all the steps of one import in Workers.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vlt {

// The most threads one step of the import runs on: on 15 processors 12 were faster than 8.
constexpr size_t kMostSideBySide = 12;

// Threads kept for the steps of one run, started as the first step that needs them
// asks and stopped at its end, so each step does not start threads of its own. One
// thread at a time hands them work.
class Workers {
 public:
  Workers() = default;
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();
  // Runs run() on up to n kept threads (fewer when no more are to be had) and on this
  // one, and returns once every one of them has returned.
  void Run(size_t n, const std::function<void()>& run);

 private:
  void Serve();

  std::mutex m_;
  std::condition_variable wake_, done_;
  const std::function<void()>* job_ = nullptr;
  uint64_t round_ = 0;  // counts the jobs handed out
  size_t wanted_ = 0;   // threads still to take the job
  size_t busy_ = 0;     // threads running it
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

// How many threads n items of work are worth at `least` items a thread, up to one per
// usable processor and kMostSideBySide; 1 for a small n, without asking about processors.
size_t ThreadsFor(size_t n, size_t least);
// Runs work(w) for every stretch w below count on up to `threads` threads (this one
// alone when there is no other to be had), those of workers when given, and returns
// once all have ended; what one threw is thrown again here, the earliest stretch's.
void SideBySide(size_t count, size_t threads, const std::function<void(size_t)>& work, Workers* workers = nullptr);

}  // namespace vlt
