#include "platform/engine/TagIndex.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

void TagIndex::add(GameObject& object, long order, std::string_view tag) {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) {
        if (keys_ == Keys::AskedOnly) return;
        it = byTag_.emplace(std::string(tag), Entry{}).first;
    }
    Entry& entry = it->second;
    // Usually the newest object: the end of the list.
    auto at = entry.orders.empty() || entry.orders.back() < order
                  ? entry.orders.end()
                  : std::upper_bound(entry.orders.begin(), entry.orders.end(), order);
    auto offset = at - entry.orders.begin();
    entry.orders.insert(at, order);
    entry.objects.insert(entry.objects.begin() + offset, &object);
}

void TagIndex::move(GameObject& object, long order, std::string_view from, std::string_view to) {
    if (auto it = byTag_.find(from); it != byTag_.end()) {
        Entry& entry = it->second;
        auto at = std::lower_bound(entry.orders.begin(), entry.orders.end(), order);
        if (at != entry.orders.end() && *at == order) {
            entry.objects.erase(entry.objects.begin() + (at - entry.orders.begin()));
            entry.orders.erase(at);
        }
    }
    add(object, order, to);
}

void TagIndex::dropDestroyed(std::vector<std::string_view> keys) {
    auto clean = [this](auto found) {
        Entry& entry = found->second;
        entry.drop = drops_;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entry.objects.size(); ++i) {
            if (entry.objects[i]->destroyRequested()) continue;
            entry.objects[kept] = entry.objects[i];
            entry.orders[kept] = entry.orders[i];
            ++kept;
        }
        entry.objects.resize(kept);
        entry.orders.resize(kept);
        // Keys come and go with their objects (balls are named by their cell), so none is
        // kept empty; an asked key stays, to be asked again.
        return kept == 0 && keys_ == Keys::Every ? byTag_.erase(found) : std::next(found);
    };
    ++drops_;
    // The shorter walk: a scene's teardown dooms more objects than an index of asked
    // names has keys, a burst's particles far fewer than there are balls' names.
    if (keys.size() >= byTag_.size()) {
        for (auto it = byTag_.begin(); it != byTag_.end();) it = clean(it);
        return;
    }
    for (std::string_view key : keys) {
        auto found = byTag_.find(key);
        // A key met again in the same drop is passed over: its list is already clean.
        if (found != byTag_.end() && found->second.drop != drops_) clean(found);
    }
}

const TagIndex::List<GameObject*>& TagIndex::tagged(std::string_view tag) const {
    static const List<GameObject*> none;
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? none : it->second.objects;
}
