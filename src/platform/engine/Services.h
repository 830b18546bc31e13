#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

class Engine;

// The engine's services: one object of each type the engine may not name (the HTTP
// client, the advert service). Whoever builds the engine's devices lists them with
// add<T>(); the engine makes each once it stands, in the order listed, owns them until
// it goes (after every scene object) and hands them out by type, never making one on
// demand. A T that takes an Engine& is made with the engine it serves.
//
// A service may take part in the frame: a T with afterInput() is called in step 1 once
// the frame's input is in (after the frame hooks, so it sees and may filter scripted
// input); a T with poll() is polled once a frame after the frame calls, before routines
// resume, so an answer reaches the routine waiting for it in the frame it arrives.
class Services {
public:
    template <class T>
    Services& add() {
        return add<T>([](Engine& engine) {
            if constexpr (std::is_constructible_v<T, Engine&>)
                return std::make_shared<T>(engine);
            else
                return std::make_shared<T>();
        });
    }
    // Listed with its own maker, for a T that needs more than the engine to be made.
    template <class T>
    Services& add(std::function<std::shared_ptr<T>(Engine&)> make) {
        makers_.push_back([make = std::move(make)](Engine& engine) {
            std::shared_ptr<T> made = make(engine);
            Entry entry{typeid(T), made, nullptr, nullptr};
            T& service = *made;
            if constexpr (requires { service.afterInput(); }) entry.afterInput = [&service] { service.afterInput(); };
            if constexpr (requires { service.poll(); }) entry.poll = [&service] { service.poll(); };
            return entry;
        });
        return *this;
    }

    // The service of type T, null when none was listed.
    template <class T>
    T* find() const {
        for (const Entry& entry : made_)
            if (entry.type == typeid(T)) return static_cast<T*>(entry.object.get());
        return nullptr;
    }

private:
    friend class Engine;
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
        std::function<void()> afterInput;
        std::function<void()> poll;
    };

    void make(Engine& engine) {
        for (auto& maker : makers_) made_.push_back(maker(engine));
        makers_.clear();
    }
    void afterInput() {
        for (Entry& entry : made_)
            if (entry.afterInput) entry.afterInput();
    }
    void poll() {
        for (Entry& entry : made_)
            if (entry.poll) entry.poll();
    }
    // Last made, first gone: a service may use those listed before it until it goes.
    void clear() {
        while (!made_.empty()) made_.pop_back();
    }

    std::vector<std::function<Entry(Engine&)>> makers_;
    std::vector<Entry> made_;
};
