// SPDX-License-Identifier: GPL-3.0-or-later
#include "allocation_tracking.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Bytes currently handed out by the replaced operators, not counting the size headers.
std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};

// Each block carries its size in front, so that delete knows what to subtract.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) {
    // The header is alignof(max_align_t) bytes, so the pointer returned after it stays as aligned
    // as malloc's own; a 100-byte request with a 16-byte header mallocs 116.
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = current.fetch_add(size) + size;
    // Raises peak to now with a compare-exchange loop: a failed exchange reloads seen, and the
    // loop ends once peak holds a value at least as large as now.
    for (std::size_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
    return block + kHeader;
}

void release(void* pointer) noexcept {
    if (!pointer)
        return;
    // Steps back over the header to reach the size allocate stored and the pointer malloc
    // returned.
    auto* block = static_cast<unsigned char*>(pointer) - kHeader;
    current.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}
} // namespace

// Every plain and array new in the binary goes through allocate, and every delete, sized or not,
// through release, which reads the size from the header and ignores the sized argument.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* pointer) noexcept {
    release(pointer);
}
void operator delete[](void* pointer) noexcept {
    release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    release(pointer);
}

namespace velmor::bench {
// Restarts the peak from the bytes held now, so a later peak minus a current reading taken just
// before gives the extra heap the code in between needed.
void resetPeakAllocation() {
    peak.store(current.load());
}
std::size_t peakAllocation() {
    return peak.load();
}
std::size_t currentAllocation() {
    return current.load();
}
} // namespace velmor::bench
