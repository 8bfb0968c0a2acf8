/*
 * Measures resident memory before and after freeing, to check that the engine hands unused heap
 * pages back to the system. The figures are those of the whole process, so the checks leave a
 * margin of some megabytes.
 */
#include "engine/runtime/Memory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t Megabyte = 1 << 20;

std::size_t ResidentBytes()
{
    std::size_t size = 0;
    std::size_t resident = 0;
    // The first two fields are the total and the resident size, both in pages.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Writing to the block makes its pages resident; untouched ones would not show in the measurement.
void* Touched(std::size_t size)
{
    void* block = std::malloc(size);
    std::memset(block, 1, size);
    return block;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_OF_A_SANITIZER
#endif
#endif

bool HeapIsGlibcs()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(HEAP_OF_A_SANITIZER)
    return true;
#else
    return false;
#endif
}

TEST(Memory, TheFreePagesOfAWorkersArenaGoBackToTheSystem)
{
    if (!HeapIsGlibcs())
        GTEST_SKIP() << "another heap keeps its own pages";
    // Small blocks, all freed but the last: the heap cannot shrink from its end, and keeps the rest.
    std::vector<void*> blocks;
    // A thread of its own, so that glibc can serve it from another arena than the main one. It
    // makes 8192 blocks, about 32 MB, of which at least 24 must go back.
    std::thread([&blocks] {
        for (std::size_t made = 0; made < 32 * Megabyte; made += 4096)
            blocks.push_back(Touched(4000));
    }).join();
    const void* last = blocks.back();
    blocks.pop_back();
    for (void* block : blocks)
        std::free(block);

    const std::size_t before = ResidentBytes();
    Engine::ReleaseFreeMemory();
    EXPECT_LT(ResidentBytes() + 24 * Megabyte, before);
    std::free(const_cast<void*>(last));
}

TEST(Memory, ALargeBlockGoesBackWhenFreedAlsoAfterAnother)
{
    if (!HeapIsGlibcs())
        GTEST_SKIP() << "another heap keeps its own pages";
    Engine::ReturnLargeBlocksWhenFreed();
    std::free(Touched(16 * Megabyte)); // without a fixed threshold, this one would raise it above the next one
    const std::size_t before = ResidentBytes();
    // Smaller than the block before it, hence within reach of a threshold raised by that one. If
    // kept, its 12 MB would exceed the 4 allowed below.
    std::free(Touched(12 * Megabyte));
    EXPECT_LT(ResidentBytes(), before + 4 * Megabyte);
}

} // namespace
