// The backward search reads a block of candidate positions at a time (with the
// marker's length of bytes beyond the highest), compares from the top of the
// block down, and goes on with the block below it.
#include "scramble/block_search.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vlt {

namespace {

constexpr int64_t kBlockBytes = 1 << 20;

// Reads bytes [from, to) of the file into buf; a DOS code.
int ReadRange(DosFile& f, int64_t from, int64_t to, std::vector<uint8_t>& buf) {
  buf.resize(static_cast<size_t>(to - from));
  int r = DosSeek(f, from);
  if (r != dos::kOk) return r;
  return DosRead(f, buf.data(), static_cast<int>(to - from));
}

}  // namespace

int FindBlockBackwards(DosFile& f, int64_t from, const uint8_t* marker, size_t length,
                       BlockSearchResult& result) {
  result = BlockSearchResult{};
  const int64_t size = DosFileBytes(f);
  const int64_t len = static_cast<int64_t>(length);
  int64_t top = from > 0 ? from : size - len;
  if (top <= 0 || len == 0) return dos::kOk;
  // Positions whose bytes run past the end of the file are read short and never match.
  result.positionAfter = std::min(top + len, size);
  std::vector<uint8_t> buf;
  for (int64_t hi = std::min(top, size - len); hi >= 1;) {
    const int64_t lo = std::max<int64_t>(1, hi - kBlockBytes + 1);
    int r = ReadRange(f, lo, hi + len, buf);
    if (r != dos::kOk) return r;
    for (int64_t p = hi; p >= lo; --p) {
      if (buf[static_cast<size_t>(p - lo)] != marker[0] ||
          std::memcmp(&buf[static_cast<size_t>(p - lo)], marker, length) != 0)
        continue;
      result.positionAfter = p + len;
      result.found = p >= 2;
      result.markerAt = result.found ? p : 0;
      return dos::kOk;
    }
    hi = lo - 1;
  }
  result.positionAfter = std::min<int64_t>(1 + len, size);
  return dos::kOk;
}

}  // namespace vlt
