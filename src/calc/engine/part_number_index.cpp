/*
 * Open-addressing hash table from part number to the first record entered with it. Find and Add
 * both go through At, which probes from the Home slot, wrapping at the end, to the matching or
 * first free slot. Nothing is removed, so a free slot proves a part number absent. The table
 * points into the records, which must outlive it and keep their part numbers.
 */
#include "calc/engine/part_number_index.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/memory_blocks.h"

namespace vlt {

namespace {

// At least one slot stays free, which ends the probe for an absent part: 300 records get 401
// slots.
size_t SlotsFor(size_t records) { return std::max<size_t>(16, records + records / 3 + 1); }

const uint8_t* PartOf(const RecordNode* node) { return node->bytes + dfr::PartNumber; }

}  // namespace

PartNumberIndex::PartNumberIndex(size_t records)
    : count_(SlotsFor(records)),
      slots_(static_cast<Slot*>(AllocateBlock(count_ * sizeof(Slot))), Free{count_ * sizeof(Slot)}) {
  if (slots_ == nullptr) throw std::bad_alloc();
  // Zeroed memory makes each node nullptr, the mark of a free slot.
  std::memset(slots_.get(), 0, count_ * sizeof(Slot));
}

void PartNumberIndex::Free::operator()(Slot* s) const { FreeBlock(s, bytes); }

uint64_t PartNumberIndex::Hash(const uint8_t* part) {
  // Bytes 0-7 and 7-14 as two words, mixed by multiplication.
  uint64_t a = 0, b = 0;
  std::memcpy(&a, part, 8);
  // Starting at byte 7 reads that byte twice but stays within the 15 stored bytes.
  std::memcpy(&b, part + 7, 8);
  uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 29;
  return h * 0xFF51AFD7ED558CCDull;
}

// The high half of the product with the slot count: the hash's well-mixed high bits.
size_t PartNumberIndex::Home(uint64_t hash) const {
  // Scales the hash into 0 to count_ - 1 without a division: with 16 slots the top four bits pick
  // the slot.
  return static_cast<size_t>((static_cast<unsigned __int128>(hash) * count_) >> 64);
}

PartNumberIndex::Slot& PartNumberIndex::At(const uint8_t* part, uint64_t hash) const {
  for (size_t i = Home(hash);; i = i + 1 == count_ ? 0 : i + 1) {
    Slot& s = slots_[i];
    if (s.node == nullptr || (s.hash == hash && std::memcmp(PartOf(s.node), part, kPartNumberWidth) == 0)) return s;
  }
}

RecordNode* PartNumberIndex::Find(const uint8_t* part) const { return At(part, Hash(part)).node; }

void PartNumberIndex::Add(RecordNode* node) {
  const uint64_t hash = Hash(PartOf(node));
  Slot& s = At(PartOf(node), hash);
  // The earlier record stays, so a duplicate part number keeps finding the first one in list
  // order.
  if (s.node != nullptr) return;
  s.hash = hash;
  s.node = node;
}

void PartNumberIndex::PrefetchRecord(const uint8_t* part) const {
  const uint64_t hash = Hash(part);
  for (size_t i = Home(hash);; i = i + 1 == count_ ? 0 : i + 1) {
    const Slot& s = slots_[i];
    if (s.node == nullptr) return;
    // The hash alone decides here, as comparing bytes would touch the very record being fetched; a
    // false match costs only a useless prefetch.
    if (s.hash == hash) {
      __builtin_prefetch(PartOf(s.node));
      return;
    }
  }
}

}  // namespace vlt
