// The part-number index of a merge: which Mergee record first holds each part
// number, keyed by the 15 stored bytes as they are. A flat table of slots,
// each the key's 64-bit hash beside the record it names, probed linearly from
// the slot the hash gives (at most three in four are used); a slot whose hash
// matches is confirmed on the record's own bytes. It is sized once for every
// record it may hold, so it never grows and adds nothing per entry but the
// slot.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "calc/records/records.h"

namespace vlt {

class PartNumberIndex {
 public:
  // Room for `records` entries; std::bad_alloc when memory for it ran out.
  explicit PartNumberIndex(size_t records);
  // The record first entered with this part number (15 bytes), or nullptr.
  RecordNode* Find(const uint8_t* part) const;
  // Enters node under its part number unless one holds it already.
  void Add(RecordNode* node);
  // Fetches the slot of this part number into the cache ahead of its use.
  void PrefetchSlot(const uint8_t* part) const { __builtin_prefetch(&slots_[Home(Hash(part))]); }
  // Fetches the record the part number finds, once its slot is in the cache.
  void PrefetchRecord(const uint8_t* part) const;

 private:
  struct Slot {
    uint64_t hash;
    RecordNode* node;  // nullptr: a free slot
  };
  static uint64_t Hash(const uint8_t* part);
  size_t Home(uint64_t hash) const;
  // The slot holding part, or the free slot where it would go.
  Slot& At(const uint8_t* part, uint64_t hash) const;
  struct Free {
    size_t bytes;
    void operator()(Slot* s) const;
  };
  size_t count_;
  // A large table is one block of huge pages, so looking a part number up seldom
  // misses the address cache.
  std::unique_ptr<Slot[], Free> slots_;
};

}  // namespace vlt
