#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "platform/engine/ScenePool.h"

namespace {
bool aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % ScenePool::Alignment == 0; }

// Live blocks never overlap, whatever their sizes; a released block is handed out again
// for its size; sizes past the pool go to the general heap and come back from it.
TEST(ScenePool, LiveBlocksStayApartAndReleasedOnesAreReused) {
    const std::size_t sizes[] = {0, 1, 15, 16, 17, 100, 255, 512, 513, 4096};
    struct Live {
        char* block;
        std::size_t size;
    };
    std::vector<Live> live;
    for (int copy = 0; copy < 200; ++copy)
        for (std::size_t size : sizes) {
            auto* block = static_cast<char*>(ScenePool::allocate(size));
            ASSERT_TRUE(aligned(block)) << size;
            std::memset(block, copy & 0xFF, size);
            live.push_back({block, size});
        }
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t b = 0; b < live[i].size; ++b)
            ASSERT_EQ(static_cast<unsigned char>(live[i].block[b]), (i / std::size(sizes)) & 0xFF) << "block " << i;
    std::set<void*> released;
    for (const Live& l : live) {
        ScenePool::release(l.block, l.size);
        if (l.size == 100) released.insert(l.block);
    }
    void* again = ScenePool::allocate(100);
    EXPECT_TRUE(released.count(again)) << "a released block of its size";
    ScenePool::release(again, 100);
    ScenePool::release(nullptr, 16);
}

// A block may end on another thread than the one it was made on (a Ref let go late).
TEST(ScenePool, ABlockReleasedOnAnotherThreadStaysUsable) {
    void* block = ScenePool::allocate(48);
    std::thread([block] { ScenePool::release(block, 48); }).join();
    void* made = nullptr;
    std::thread([&made] { made = ScenePool::allocate(48); }).join();
    ASSERT_TRUE(aligned(made));
    std::memset(made, 7, 48);
    ScenePool::release(made, 48);
}
// Memory made ahead serves the blocks first and then gives way to fresh regions: blocks
// from before, across and after the reserve's end stay apart, on a thread of their own.
TEST(ScenePool, BlocksOfAReserveAndBeyondItStayApart) {
    std::thread([] {
        ScenePool::reserve(256 * 1024);
        ScenePool::reserve(256 * 1024);  // what the thread holds counts: nothing more is made
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 3000; ++i) {  // 3000 x 256 bytes: past the reserve
            auto* block = static_cast<unsigned char*>(ScenePool::allocate(256));
            ASSERT_TRUE(aligned(block));
            std::memset(block, i & 0xFF, 256);
            blocks.push_back(block);
        }
        for (std::size_t i = 0; i < blocks.size(); ++i)
            for (std::size_t b = 0; b < 256; ++b) ASSERT_EQ(blocks[i][b], i & 0xFF) << "block " << i;
        for (unsigned char* block : blocks) ScenePool::release(block, 256);
    }).join();
}
}  // namespace
