/*
 * Fills the engine's books from ArtBook and SynthClips. Sizes and lengths are read at once, while
 * pixels and samples sit behind functions, so painting and mixing wait until those functions are
 * called.
 */
#include "content/GameContent.h"

#include <string>

#include "content/ArtBook.h"
#include "content/SynthClips.h"

namespace {

PictureImage imageOf(const ArtPixels& pixels) { return {pixels.width(), pixels.height(), pixels.rgba8()}; }

}  // namespace

std::shared_ptr<const PictureBook> GamePictures() {
    auto book = std::make_shared<PictureBook>();
    for (const std::string& name : ArtBook::names()) {
        Picture size = ArtBook::picture(name);
        // The functions outlive this loop, so each keeps its own copy of the name.
        book->add(name, {size.width, size.height, [name] { return imageOf(ArtBook::paint(name)); },
                         [name] { return imageOf(ArtBook::paintOutline(name)); }});
    }
    return book;
}

std::shared_ptr<const ClipBook> GameClips() {
    auto book = std::make_shared<ClipBook>();
    for (const std::string& name : SynthClips::names())
        book->add(name, {SynthClips::length(name), SynthClips::SampleRate, [name] { return SynthClips::samples(name); }});
    return book;
}

EngineDevices HeadlessContentDevices() { return {.pictures = GamePictures(), .clips = GameClips()}; }
