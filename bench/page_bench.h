// Paging in the viewer: seconds per thousand page moves on lists of 30 and of
// a million records.
#pragma once

namespace vlt::bench {

void PrintPageFigures();

}  // namespace vlt::bench
