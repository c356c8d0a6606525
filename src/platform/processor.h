// The processor type the About box shows: 1 "8086", 2 "80286", 3 "80386",
// 4 "80486" (and every later processor).
#pragma once

namespace vlt {

// What the flag and stack tests of the processor tell.
struct ProcessorFlags {
  bool pushesDecrementedSp = false;  // PUSH SP stores the decremented stack pointer (8086 class)
  bool flagBit14Sticks = true;       // bit 14 of the flags stays set (not an 80286)
  bool alignmentFlagToggles = true;  // bit 18 of the 32-bit flags can be flipped (80486 on)
};

// The processor code the flags give.
int ClassifyProcessor(const ProcessorFlags& f);
// The flags of this machine: on x86 the alignment-check flag is flipped and read back;
// the older tests cannot fail on a processor that runs this program, and other
// processors count as 80486 or later.
ProcessorFlags ProbeProcessor();
int DetectProcessor();
// The processors this process may run on (its affinity mask, as taskset sets it), at
// least 1.
int UsableProcessors();

}  // namespace vlt
