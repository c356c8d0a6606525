// The processors a process may run on: the affinity mask, which taskset and
// cgroup cpusets narrow, rather than every processor of the machine.
#include <sched.h>

#include <algorithm>
#include <thread>

#include "platform/processor.h"

namespace vlt {

int UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set) > 0 ? CPU_COUNT(&set) : 1;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace vlt
