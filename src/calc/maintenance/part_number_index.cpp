#include "calc/maintenance/part_number_index.h"

#include <cstring>
#include <new>

namespace vlt {

namespace {

// At most half the slots are used, so a probe ends after a slot or two.
size_t SlotsFor(size_t records) {
  size_t n = 16;
  while (n < 2 * records) n *= 2;
  return n;
}

}  // namespace

PartNumberIndex::PartNumberIndex(size_t records)
    : slots_(static_cast<Slot*>(std::calloc(SlotsFor(records), sizeof(Slot)))), mask_(SlotsFor(records) - 1) {
  if (slots_ == nullptr) throw std::bad_alloc();
}

size_t PartNumberIndex::Home(const uint8_t* part) const {
  // Bytes 0-7 and 7-14 as two words, mixed by multiplication (the high bits are the
  // well-mixed ones).
  uint64_t a = 0, b = 0;
  std::memcpy(&a, part, 8);
  std::memcpy(&b, part + 7, 8);
  const uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
  return static_cast<size_t>((h ^ (h >> 29)) * 0xFF51AFD7ED558CCDull >> 32) & mask_;
}

const PartNumberIndex::Slot& PartNumberIndex::At(const uint8_t* part) const {
  for (size_t i = Home(part);; i = (i + 1) & mask_) {
    const Slot& s = slots_[i];
    if (!s.used || std::memcmp(s.key, part, kPartNumberWidth) == 0) return s;
  }
}

void PartNumberIndex::Add(RecordNode* node) {
  const uint8_t* part = node->bytes + dfr::PartNumber;
  Slot& s = const_cast<Slot&>(At(part));
  if (s.used) return;
  std::memcpy(s.key, part, kPartNumberWidth);
  s.used = true;
  s.node = node;
}

}  // namespace vlt
