#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t count = 0;

}

int64_t bench::allocations() {
    return count;
}

// The sanitizers bring their own allocator, and nothing is measured under them.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++count;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif
