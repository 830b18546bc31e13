/*
 * Keeps the list sorted by object order and then by slot, and counts each change to it so that a
 * walk in progress can find its place again.
 */
#include "platform/engine/BehaviourCalls.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

void BehaviourCalls::add(Behaviour& behaviour, GameObject& object, long objectOrder, std::size_t slot) {
    Entry entry{&behaviour, &object, objectOrder, slot};
    // Nearly always the newest object's newest component: the end of the list.
    auto at = entries_.empty() || before(entries_.back(), entry)
                  ? entries_.end()
                  : std::upper_bound(entries_.begin(), entries_.end(), entry, before);
    entries_.insert(at, entry);
    ++changes_;
}

void BehaviourCalls::dropDestroyed() {
    if (std::erase_if(entries_, [](const Entry& e) { return e.object->destroyRequested(); }) > 0) ++changes_;
}

// Compares keys only and takes the caller's copy, so the place comes out right even if that entry
// has just been erased.
std::size_t BehaviourCalls::after(const Entry& e) const {
    return static_cast<std::size_t>(std::upper_bound(entries_.begin(), entries_.end(), e, before) - entries_.begin());
}

void BehaviourCalls::dropUnused() {
    unsigned mark = unusedMark_;
    if (std::erase_if(entries_, [mark](const Entry& e) { return (e.behaviour->unusedCalls_ & mark) != 0; }) > 0)
        ++changes_;
}
