#include "playtest/heap_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Every allocation by operator new is counted, so that a frame's can be read off. This file stays apart,
// where nothing inlines these.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace playtest {

long HeapAllocations() { return allocations.load(std::memory_order_relaxed); }

}  // namespace playtest
