// The merge's part-number index: every stored byte counts (case, blanks, NUL
// bytes, a difference at any of the 15 places), the first record entered under
// a part number stays the one found, and a full index finds every key.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/engine/part_number_index.h"

namespace vlt {
namespace {

RecordNode WithPart(const char (&part)[16]) {
  RecordNode n;
  std::memcpy(n.bytes + dfr::PartNumber, part, kPartNumberWidth);
  return n;
}

TEST(PartNumberIndex, EveryStoredByteCountsAndTheFirstEntryStays) {
  std::vector<RecordNode> nodes;
  // Keys differing from a base in one byte at each of the 15 places, in case, a
  // trailing blank against a NUL byte, and so on.
  const char base[16] = "SN74HC00N      ";
  nodes.push_back(WithPart(base));
  for (int at = 0; at < kPartNumberWidth; ++at) {
    for (const char other : {'\0', 'x', ' ', 'N'}) {
      RecordNode n = WithPart(base);
      if (n.bytes[dfr::PartNumber + at] == static_cast<uint8_t>(other)) continue;
      n.bytes[dfr::PartNumber + at] = static_cast<uint8_t>(other);
      nodes.push_back(n);
    }
  }
  nodes.push_back(WithPart("sn74hc00n      "));
  const size_t distinct = nodes.size();
  // Repeats of every key, entered later: the first record stays.
  for (size_t i = 0; i < distinct; ++i) nodes.push_back(nodes[i]);
  PartNumberIndex index(nodes.size());
  for (RecordNode& n : nodes) index.Add(&n);
  for (size_t i = 0; i < nodes.size(); ++i)
    EXPECT_EQ(index.Find(nodes[i].bytes + dfr::PartNumber), &nodes[i % distinct]) << i;
  const RecordNode missing = WithPart("SN74HC00NX     ");
  EXPECT_EQ(index.Find(missing.bytes + dfr::PartNumber), nullptr);
}

TEST(PartNumberIndex, AnIndexFilledToItsSizeFindsEveryKey) {
  for (const size_t count : {size_t{1}, size_t{7}, size_t{16}, size_t{5000}}) {
    std::vector<RecordNode> nodes(count);
    for (size_t i = 0; i < count; ++i) SetPartNumber(nodes[i], "P" + std::to_string(i * 7919));
    PartNumberIndex index(count);
    for (RecordNode& n : nodes) index.Add(&n);
    for (const RecordNode& n : nodes) EXPECT_EQ(index.Find(n.bytes + dfr::PartNumber), &n) << count;
    RecordNode other;
    SetPartNumber(other, "Q0");
    EXPECT_EQ(index.Find(other.bytes + dfr::PartNumber), nullptr);
  }
}

}  // namespace
}  // namespace vlt
