/*
 * Files object pointers under string keys in two parallel vectors, where slot i of `orders`
 * belongs to slot i of `objects`. Adding and moving find their slot by binary search, so `orders`
 * must stay sorted. Destroyed objects stay listed until dropDestroyed sweeps their keys.
 */
#include "platform/engine/TagIndex.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

void TagIndex::add(GameObject& object, long order, std::string_view tag) {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) it = byTag_.emplace(std::string(tag), Entry{}).first;
    Entry& entry = it->second;
    // Usually the newest object: the end of the list.
    auto at = entry.orders.empty() || entry.orders.back() < order
                  ? entry.orders.end()
                  : std::upper_bound(entry.orders.begin(), entry.orders.end(), order);
    // Taken before the insert, which may reallocate and invalidate `at`. With orders 2, 5, 9, a
    // new 7 gets offset 2 in both lists.
    auto offset = at - entry.orders.begin();
    entry.orders.insert(at, order);
    entry.objects.insert(entry.objects.begin() + offset, &object);
}

void TagIndex::move(GameObject& object, long order, std::string_view from, std::string_view to) {
    if (auto it = byTag_.find(from); it != byTag_.end()) {
        Entry& entry = it->second;
        auto at = std::lower_bound(entry.orders.begin(), entry.orders.end(), order);
        // An object not found under `from` is still added under `to`.
        if (at != entry.orders.end() && *at == order) {
            // Objects go first, since erasing from `orders` invalidates `at`.
            entry.objects.erase(entry.objects.begin() + (at - entry.orders.begin()));
            entry.orders.erase(at);
        }
    }
    add(object, order, to);
}

void TagIndex::dropDestroyed(std::vector<std::string_view> keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (std::string_view key : keys) {
        auto found = byTag_.find(key);
        if (found == byTag_.end()) continue;
        Entry& entry = found->second;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entry.objects.size(); ++i) {
            if (entry.objects[i]->destroyRequested()) continue;
            // Survivors slide down in place and keep their order: of A, B, C with B destroyed, C
            // moves from slot 2 to 1 and `kept` ends at 2.
            entry.objects[kept] = entry.objects[i];
            entry.orders[kept] = entry.orders[i];
            ++kept;
        }
        entry.objects.resize(kept);
        entry.orders.resize(kept);
        // Keys come and go with their objects (balls are named by their cell), so none is kept empty.
        if (kept == 0) byTag_.erase(found);
    }
}

const TagIndex::List<GameObject*>& TagIndex::tagged(std::string_view tag) const {
    // Static, so the reference returned for an unknown tag stays valid.
    static const List<GameObject*> none;
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? none : it->second.objects;
}
