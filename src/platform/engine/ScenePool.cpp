#include "platform/engine/ScenePool.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {
constexpr std::size_t Classes = ScenePool::MaxPooled / ScenePool::Alignment;
// Fresh memory comes in regions of this size, carved block by block as lists run dry.
constexpr std::size_t RegionBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    std::array<FreeBlock*, Classes> free{};
    char* fresh = nullptr;
    char* freshEnd = nullptr;
    // Regions made ahead (their pages touched), taken before any new one is asked for.
    std::array<char*, ScenePool::MaxReservedRegions> reserved{};
    std::size_t reservedCount = 0;
    std::size_t regionsMade = 0;  // carved and reserved alike
};
// Trivially destructible: nothing runs at thread exit, and blocks released there later
// (a Ref outliving its thread, say) still find valid memory.
thread_local Lists lists;

char* newRegion() {
    auto* region = static_cast<char*>(std::malloc(RegionBytes));
    if (!region) throw std::bad_alloc();
    ++lists.regionsMade;
    return region;
}

std::size_t classOf(std::size_t size) { return (size + ScenePool::Alignment - 1) / ScenePool::Alignment - 1; }
}  // namespace

void* ScenePool::allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > MaxPooled) return ::operator new(size);
    std::size_t c = classOf(size);
    if (FreeBlock* block = lists.free[c]) {
        lists.free[c] = block->next;
        return block;
    }
    std::size_t bytes = (c + 1) * Alignment;
    if (static_cast<std::size_t>(lists.freshEnd - lists.fresh) < bytes) {
        // What is left of the old region (less than one largest block) stays unused.
        char* region = lists.reservedCount > 0 ? lists.reserved[--lists.reservedCount] : newRegion();
        lists.fresh = region;
        lists.freshEnd = region + RegionBytes;
    }
    void* block = lists.fresh;
    lists.fresh += bytes;
    return block;
}

void ScenePool::reserve(std::size_t bytes) {
    // Memory the thread already has counts: its lists keep what earlier scenes gave back.
    while (lists.reservedCount < MaxReservedRegions && lists.regionsMade * RegionBytes < bytes) {
        char* region = newRegion();
        std::memset(region, 0, RegionBytes);
        lists.reserved[lists.reservedCount++] = region;
    }
}

void ScenePool::release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (size > MaxPooled) {
        ::operator delete(block);
        return;
    }
    std::size_t c = classOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.free[c];
    lists.free[c] = freed;
}
