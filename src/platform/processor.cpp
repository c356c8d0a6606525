// Processor detection. On x86 the alignment-check flag (bit 18 of EFLAGS)
// is flipped with POPF and read back with PUSHF; the stack pushes step below
// the red zone, and the old flags are put back at once.
#include "platform/processor.h"

#include <cstdint>

namespace vlt {

int ClassifyProcessor(const ProcessorFlags& f) {
  if (f.pushesDecrementedSp) return 1;
  if (!f.flagBit14Sticks) return 2;
  return f.alignmentFlagToggles ? 4 : 3;
}

ProcessorFlags ProbeProcessor() {
  ProcessorFlags f;
#if defined(__x86_64__)
  uint64_t before = 0, after = 0;
  asm volatile(
      "subq $128, %%rsp\n\t"
      "pushfq\n\t"
      "popq %0\n\t"
      "movq %0, %1\n\t"
      "xorq $0x40000, %1\n\t"
      "pushq %1\n\t"
      "popfq\n\t"
      "pushfq\n\t"
      "popq %1\n\t"
      "pushq %0\n\t"
      "popfq\n\t"
      "addq $128, %%rsp"
      : "=&r"(before), "=&r"(after)
      :
      : "cc", "memory");
  f.alignmentFlagToggles = ((before ^ after) & 0x40000) != 0;
#endif
  return f;
}

int DetectProcessor() { return ClassifyProcessor(ProbeProcessor()); }

}  // namespace vlt
