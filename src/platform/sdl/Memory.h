#pragma once

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

// Left to itself, the GNU allocator holds on to all that the largest screen has ever needed.
namespace platform {

/// Gives each block as large as a picture pages of its own, which go back to the system when it is freed.
inline void keepLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

/// Gives back the pages that small blocks have left empty.
inline void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace platform
