#pragma once
#include <cstddef>
#include <new>

// Memory for a scene's many small pieces (objects, components): blocks of a few sizes,
// kept on per-thread free lists. A scene start takes back the blocks of the scene it
// replaces instead of going through the general heap, whose bins a teardown of a few
// thousand pieces leaves in need of sorting.
//
// Blocks are 16-byte aligned. Sizes above MaxPooled go to the general heap. A block may
// be released on any thread (it joins that thread's lists); the memory behind the lists
// is never handed back, so it is bounded by the largest scene a thread has held (or by
// what reserve made ahead, when more).
namespace ScenePool {
constexpr std::size_t Alignment = 16;
constexpr std::size_t MaxPooled = 512;

void* allocate(std::size_t size);
// Makes memory for about `bytes` of blocks on this thread ahead, its pages touched, so the
// first scene that needs it does not wait on the system for fresh pages. Call it outside
// a frame; at most MaxReservedRegions regions are held in reserve.
constexpr std::size_t MaxReservedRegions = 64;
void reserve(std::size_t bytes);
// `size` is the one given to allocate.
void release(void* block, std::size_t size) noexcept;

// A standard allocator over the pool (for allocate_shared).
template <class T>
struct Allocator {
    using value_type = T;
    static_assert(alignof(T) <= Alignment);
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(ScenePool::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ScenePool::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};
}  // namespace ScenePool
