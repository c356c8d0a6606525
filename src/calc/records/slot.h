// Which list of a run a command works on, and where the results of a processing
// cycle come from: the DataBase, the DataFile of input slot 1 or of slot 2, or
// both DataFiles processed together. The user names the input slots by the
// numbers 1 and 2 ("[1]", "[2]").
#pragma once
#include <cstdint>

namespace vlt {

enum class Slot : uint8_t { DataBase, First, Second, Combined };

constexpr Slot kInputSlots[] = {Slot::First, Slot::Second};

// The input slot of a file number 1 or 2 as the user types it.
constexpr Slot InputSlot(int number) { return number == 2 ? Slot::Second : Slot::First; }
// The file number of an input slot: 1 or 2.
constexpr int SlotNumber(Slot s) { return s == Slot::Second ? 2 : 1; }
// The index of an input slot in a two-element array: 0 or 1.
constexpr int InputIndex(Slot s) { return s == Slot::Second ? 1 : 0; }

}  // namespace vlt
