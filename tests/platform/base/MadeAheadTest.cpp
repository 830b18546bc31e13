#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/MadeAhead.h"

// Whatever the thread has reached when a thing is asked for, each comes out made exactly
// once: from the thread (with what it made), or by the caller for one it had not reached.
TEST(MadeAheadThread, HandsOutEachThingOnceOrLeavesItToTheCaller) {
    std::map<std::string, int> made;
    std::mutex mutex;
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back("p" + std::to_string(10 + i));
    {
        MadeAhead<int> ahead(names, [&](const std::string& name) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::lock_guard lock(mutex);
            ++made[name];
            return std::stoi(name.substr(1));
        });
        // Asked for last to first: the thread is met coming the other way.
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            if (std::optional<int> value = ahead.take(*it)) {
                EXPECT_EQ(*value, std::stoi(it->substr(1))) << *it;
            } else {
                std::lock_guard lock(mutex);
                ++made[*it];
            }
            EXPECT_FALSE(ahead.take(*it)) << *it << " is handed out once";
        }
        EXPECT_FALSE(ahead.take("nope"));
    }
    for (const std::string& name : names) EXPECT_EQ(made[name], 1) << name;
}

// A thing asked for while it is being made is waited for, not made twice.
TEST(MadeAheadThread, WaitsForTheThingInHand) {
    std::atomic<int> calls{0};
    MadeAhead<std::string> ahead({"slow"}, [&](const std::string& name) {
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return name + " made";
    });
    while (calls.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::optional<std::string> value = ahead.take("slow");
    ASSERT_TRUE(value) << "begun before the take, so waited for";
    EXPECT_EQ(*value, "slow made");
    EXPECT_EQ(calls.load(), 1);
}

// Dropped at once, it stops after the thing in hand instead of making everything.
TEST(MadeAheadThread, StopsWhenDroppedMidway) {
    std::atomic<int> calls{0};
    std::vector<std::string> names;
    for (int i = 0; i < 50; ++i) names.push_back(std::to_string(i));
    {
        MadeAhead<int> ahead(names, [&](const std::string&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return ++calls;
        });
    }
    EXPECT_LT(calls.load(), 50);
}

// Several threads make each thing once between them, and whatever a put-first list names
// that they have not begun is begun next, in its order.
TEST(MadeAheadThread, SeveralThreadsMakeEachThingOnceAndTakeUpAPutFirstListNext) {
    for (int threads : {1, 3}) {
        std::mutex mutex;
        std::condition_variable go;
        bool held = true;
        std::vector<std::string> begun, here;
        std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h"};
        {
            MadeAhead<std::string> ahead(
                names,
                [&](const std::string& name) {
                    std::unique_lock lock(mutex);
                    begun.push_back(name);
                    go.notify_all();
                    // The first things in hand hold the threads until the list is put first.
                    go.wait_for(lock, std::chrono::seconds(30), [&] { return !held; });
                    return name + " made";
                },
                threads);
            {
                std::unique_lock lock(mutex);
                go.wait_for(lock, std::chrono::seconds(30), [&] { return begun.size() == static_cast<std::size_t>(threads); });
            }
            ahead.putFirst({"g", "a", "e"});
            {
                std::lock_guard lock(mutex);
                held = false;
            }
            go.notify_all();
            // Nothing is taken before two more are begun, so that no take leaves one to the caller.
            {
                std::unique_lock lock(mutex);
                go.wait_for(lock, std::chrono::seconds(30), [&] { return begun.size() >= static_cast<std::size_t>(threads) + 2; });
            }
            // One thread takes things up in a known order; several in one the scheduler mixes.
            if (threads == 1) {
                std::lock_guard lock(mutex);
                EXPECT_EQ((std::vector<std::string>(begun.begin() + 1, begun.begin() + 3)), (std::vector<std::string>{"g", "e"}))
                    << "a was begun already";
            }
            for (const std::string& name : names) {
                std::optional<std::string> taken = ahead.take(name);
                std::lock_guard lock(mutex);
                if (taken)
                    EXPECT_EQ(*taken, name + " made");
                else
                    here.push_back(name);  // not reached: made by the caller
            }
        }
        for (const std::string& name : names)
            EXPECT_EQ(std::count(begun.begin(), begun.end(), name) + std::count(here.begin(), here.end(), name), 1)
                << name << ", " << threads << " threads";
    }
}
