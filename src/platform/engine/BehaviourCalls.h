#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/Behaviour.h"

// The behaviours that want one kind of call (fixed step or frame), in scene order: by
// their object's creation order, then by their place on the object. The engine adds each
// behaviour when it is attached and drops it when its object is destroyed, or once the
// behaviour turns out not to override the call; a frame walks only what it calls.
class BehaviourCalls {
public:
    using Call = void (Behaviour::*)();

    BehaviourCalls(Call call, unsigned unusedMark) : call_(call), unusedMark_(unusedMark) {}

    // `objectOrder` is the object's creation number, `slot` the component's place on it.
    void add(Behaviour& behaviour, GameObject& object, long objectOrder, std::size_t slot);
    // Forgets the behaviours of objects marked for destruction (before they are freed).
    void dropDestroyed();

    // Makes the call on every behaviour whose object passes `live` at its turn, in scene
    // order, as the order stood when the walk began: behaviours added during the walk
    // behind the one being called get their call in this walk, those added before it
    // or on objects created during the walk (creation number >= firstNewObject) do not.
    template <class Live>
    void callAll(long firstNewObject, Live&& live) {
        bool sawUnused = false;
        std::size_t i = 0;
        while (i < entries_.size()) {
            Entry e = entries_[i];
            if (e.objectOrder >= firstNewObject) break;
            if (e.behaviour->unusedCalls_ & unusedMark_) {
                sawUnused = true;
            } else if (live(*e.object)) {
                unsigned changes = changes_;
                (e.behaviour->*call_)();
                if (changes != changes_) {
                    i = after(e);
                    continue;
                }
            }
            ++i;
        }
        if (sawUnused) dropUnused();
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Behaviour* behaviour;
        GameObject* object;
        long objectOrder;
        std::size_t slot;
    };
    static bool before(const Entry& a, const Entry& b) {
        return a.objectOrder != b.objectOrder ? a.objectOrder < b.objectOrder : a.slot < b.slot;
    }
    // The index of the first entry behind `e` in scene order.
    std::size_t after(const Entry& e) const;
    void dropUnused();

    Call call_;
    unsigned unusedMark_;
    std::vector<Entry> entries_;
    // Bumped by every insertion or removal, so a walk knows to find its place again.
    unsigned changes_ = 0;
};
