// A long text made of blocks written side by side and handed on in order: each
// worker takes the next block, writes its text into a buffer of its own slot,
// and whoever finishes the block that is due hands it on, with every finished
// one after it. A worker waits (never spins) while the slots are all taken, so
// no more than two blocks per worker are in memory at once; the text is the
// same as one worker would write.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace vlt {

// One block's text and what its writer counted in it.
struct BlockText {
  std::string text;
  size_t count = 0;
};

// How many workers FormatInOrder sets on blocks blocks of about bytesPerBlock bytes
// each: one for a short text, else as many as the processors and the measured gain allow.
size_t FormatWorkers(size_t blocks, size_t bytesPerBlock);
// Calls format(b, text) for every block b in [0, blocks), side by side, each on an empty
// text, and deliver(b, text) for them in order of b; a deliver that returns false ends it
// (the blocks after it are not written). Running out of memory in either throws
// std::bad_alloc once every worker has stopped.
void FormatInOrder(size_t blocks, size_t bytesPerBlock, const std::function<void(size_t, BlockText&)>& format,
                   const std::function<bool(size_t, BlockText&)>& deliver);

}  // namespace vlt
