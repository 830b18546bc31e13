#include "platform/engine/TagIndex.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

const TagIndex::Entry* TagIndex::find(std::string_view tag) const {
    if (last_ && last_->tag == tag) return last_;
    for (const Entry& entry : entries_)
        if (entry.tag == tag) return last_ = &entry;
    return nullptr;
}

void TagIndex::add(GameObject& object, long order, std::string_view tag) {
    Entry* found = find(tag);
    if (!found) {
        found = &entries_.emplace_back(Entry{std::string(tag), {}, {}});
        last_ = found;
    }
    Entry& entry = *found;
    // Usually the newest object: the end of the list.
    auto at = entry.orders.empty() || entry.orders.back() < order
                  ? entry.orders.end()
                  : std::upper_bound(entry.orders.begin(), entry.orders.end(), order);
    auto offset = at - entry.orders.begin();
    entry.orders.insert(at, order);
    entry.objects.insert(entry.objects.begin() + offset, &object);
}

void TagIndex::move(GameObject& object, long order, std::string_view from, std::string_view to) {
    if (Entry* found = find(from)) {
        Entry& entry = *found;
        auto at = std::lower_bound(entry.orders.begin(), entry.orders.end(), order);
        if (at != entry.orders.end() && *at == order) {
            entry.objects.erase(entry.objects.begin() + (at - entry.orders.begin()));
            entry.orders.erase(at);
        }
    }
    add(object, order, to);
}

void TagIndex::dropDestroyed() {
    for (Entry& entry : entries_) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entry.objects.size(); ++i) {
            if (entry.objects[i]->destroyRequested()) continue;
            entry.objects[kept] = entry.objects[i];
            entry.orders[kept] = entry.orders[i];
            ++kept;
        }
        entry.objects.resize(kept);
        entry.orders.resize(kept);
    }
}

const std::vector<GameObject*>& TagIndex::tagged(std::string_view tag) const {
    static const std::vector<GameObject*> none;
    const Entry* entry = find(tag);
    return entry ? entry->objects : none;
}
