/*
 * Keeps the pages in a map ordered by name. Sizes and painting go through require(), which throws
 * for an unknown name, so only contains() and names() are free of that.
 */
#include "platform/engine/PictureBook.h"

#include <stdexcept>

void PictureBook::add(std::string name, Page page) { pages_.insert_or_assign(std::move(name), std::move(page)); }

bool PictureBook::contains(std::string_view name) const { return pages_.find(name) != pages_.end(); }

const PictureBook::Page& PictureBook::require(std::string_view name) const {
    auto found = pages_.find(name);
    if (found == pages_.end()) throw std::out_of_range("no picture named \"" + std::string(name) + "\"");
    return found->second;
}

Picture PictureBook::picture(std::string_view name) const {
    const Page& page = require(name);
    return Picture{std::string(name), page.width, page.height};
}

PictureImage PictureBook::paint(std::string_view name) const { return require(name).paint(); }

// Throws std::bad_function_call if the page was added with no outline painter.
PictureImage PictureBook::paintOutline(std::string_view name) const { return require(name).paintOutline(); }

// Names come out in ascending order, the map's own.
std::vector<std::string> PictureBook::names() const {
    std::vector<std::string> out;
    for (const auto& [name, page] : pages_) out.push_back(name);
    return out;
}
