#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocationsSoFar = 0;

} // namespace

int64_t AllocationCount() {
    return allocationsSoFar;
}

// Not inlined, or g++ takes `free` for a mismatch with `new`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationsSoFar;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
