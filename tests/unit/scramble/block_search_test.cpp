// The backward block search gives what comparing the marker one position at a
// time, from the remembered position (or the end) down to position 1, gives,
// while it reads the file a large block at a time: checked against that
// byte-by-byte search over markers at block edges, remembered positions before,
// at and after the block, and files too short to hold a marker.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/dos.h"
#include "scramble/block_search.h"
#include "support/screen_test.h"

namespace vlt {
namespace {

// A marker made at run time: length byte 10 and ten bytes.
std::string Marker() {
  std::string m(1, '\x0A');
  for (int i = 0; i < 10; ++i) m += static_cast<char>(0xA0 + 7 * i);
  return m;
}

// The search one position at a time over the file's bytes in memory.
BlockSearchResult ByteByByte(const std::string& file, int64_t from, const std::string& marker) {
  const int64_t len = static_cast<int64_t>(marker.size()), size = static_cast<int64_t>(file.size());
  int64_t p = from > 0 ? from : size - len;
  BlockSearchResult r;
  bool match = false;
  while (p > 0 && !match) {
    const int64_t end = std::min(p + len, size);
    match = p + len <= size && file.compare(static_cast<size_t>(p), marker.size(), marker) == 0;
    r.positionAfter = end;
    --p;
  }
  r.found = p > 0;
  if (r.found) r.markerAt = p + 1;
  return r;
}

struct Drive {
  test::TempDir dir;
  Dos dos;
  Drive() {
    dos.env["VLT_DRIVE_C"] = dir.path;
    dos.hostCwd = dir.path;
  }
  BlockSearchResult Search(const std::string& bytes, int64_t from) {
    std::ofstream(dir.File("PROG"), std::ios::binary) << bytes;
    DosFile f;
    BlockSearchResult r;
    EXPECT_EQ(DosOpenRead(dos, "PROG", 1, f), dos::kOk);
    const std::string m = Marker();
    EXPECT_EQ(FindBlockBackwards(f, from, reinterpret_cast<const uint8_t*>(m.data()), m.size(), r),
              dos::kOk);
    DosClose(f);
    return r;
  }
};

TEST(BlockSearch, GivesTheResultOfTheByteByByteSearch) {
  const int64_t kMiB = 1 << 20;
  struct Case {
    int64_t size, markerAt, from;  // markerAt -1: no marker
  };
  const Case cases[] = {
      {5000, 3000, 0},                 // first search of a fresh file: from the end
      {5000, 3000, 3011},              // the remembered position: 12 comparisons
      {5000, 3000, 4500},              // remembered too late: still found backwards
      {5000, 3000, 2990},              // remembered too early: not found
      {5000, 4989, 0},                 // marker at the very end
      {5000, 2, 0},                    // lowest position that counts
      {5000, 1, 0},                    // position 1 is compared but does not count
      {5000, 0, 0},                    // position 0 is never compared
      {5000, -1, 0},                   // no marker
      {5000, 3000, 9000},              // remembered beyond the end of the file
      {8, -1, 0},                      // shorter than the marker
      {3 * kMiB + 77, kMiB + 30, 0},   // across block edges
      {3 * kMiB + 77, 2 * kMiB + 72, 0},
      {3 * kMiB + 77, 3 * kMiB + 66 - 1048576, 0},
      {3 * kMiB + 77, 40, 0},
  };
  const std::string m = Marker();
  for (const Case& k : cases) {
    std::string file(static_cast<size_t>(k.size), '\0');
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>((i * 131) % 251);
    if (k.markerAt >= 0) file.replace(static_cast<size_t>(k.markerAt), m.size(), m);
    file.resize(static_cast<size_t>(k.size));
    Drive d;
    const BlockSearchResult want = ByteByByte(file, k.from, m);
    const BlockSearchResult got = d.Search(file, k.from);
    const std::string what = "size " + std::to_string(k.size) + " marker " +
                             std::to_string(k.markerAt) + " from " + std::to_string(k.from);
    EXPECT_EQ(got.found, want.found) << what;
    EXPECT_EQ(got.markerAt, want.markerAt) << what;
    EXPECT_EQ(got.positionAfter, want.positionAfter) << what;
  }
}

TEST(BlockSearch, TheHighestMarkerBelowThePositionWins) {
  const std::string m = Marker();
  std::string file(10000, '.');
  file.replace(1000, m.size(), m);
  file.replace(6000, m.size(), m);
  Drive d;
  EXPECT_EQ(d.Search(file, 0).markerAt, 6000);
  EXPECT_EQ(d.Search(file, 5000).markerAt, 1000);
  EXPECT_EQ(d.Search(file, 1011).positionAfter, 1011);
}

}  // namespace
}  // namespace vlt
