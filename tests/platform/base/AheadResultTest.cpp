#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/base/AheadResult.h"

// The result comes once the work has ended, never before; what the work throws comes
// out where the result would have.
TEST(AheadResultThread, HandsOverTheResultOrWhatTheWorkThrew) {
    AheadResult<std::string> made([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::string("opened");
    });
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!made.ready() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_NE(made.ready(), nullptr);
    EXPECT_EQ(*made.ready(), "opened");
    EXPECT_EQ(made.finish(), "opened");

    AheadResult<int> failed([]() -> int { throw std::runtime_error("no store here"); });
    EXPECT_THROW(failed.finish(), std::runtime_error);
    EXPECT_THROW(failed.ready(), std::runtime_error) << "thrown again at every ask";
}
