#include "platform/core/LargeBlocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void LargeBlocks::KeepApart() {
#if defined(__GLIBC__)
    // Left to itself, the allocator raises this size to that of each such block freed, up to 32 MiB, so that soon
    // pictures, textures and targets all come from the heap. Their pages stay resident there once freed, in a heap that
    // the software rasteriser's blocks of scene data, taken and given back every frame, leave full of holes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Setting that size stops the allocator from raising this one with it, to twice the size; left at 128 KiB, the top
    // of the heap would be given back and faulted in again every frame.
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}
