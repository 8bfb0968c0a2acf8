/*
 * Both calls do their work only where `__GLIBC__` is defined, and are empty otherwise.
 */
#include "engine/runtime/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

void ReturnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void ReleaseFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace Engine
