/*
 * Keeps the clips in a map by name; every lookup by name goes through find, so asking for an
 * unknown clip never adds an entry to the book.
 */
#include "platform/engine/ClipBook.h"

void ClipBook::add(std::string name, Clip clip) { clips_.insert_or_assign(std::move(name), std::move(clip)); }

bool ClipBook::contains(std::string_view name) const { return find(name) != nullptr; }

float ClipBook::length(std::string_view name) const {
    const Clip* clip = find(name);
    return clip ? clip->seconds : 0.0f;
}

const ClipBook::Clip* ClipBook::find(std::string_view name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : &found->second;
}

std::vector<std::string> ClipBook::names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}
