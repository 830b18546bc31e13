#include "menus/Parallax.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"

void Parallax::onCreate() {
    _isPlaying = true;
    _texture = gameObject().getRef<Image>();
}

// Counting fixed steps rather than frames keeps the scroll still while the game is paused.
void Parallax::onFixedStep() {
    if (_isPlaying) updateTileXTexture();
}

// The picture is shown slid by whole pixels only: it moves as often as its speed needs (a
// few times a second), not a fraction of a pixel every frame, so a still screen stays still
// between.
void Parallax::updateTileXTexture() {
    _slide += engine().time().fixedDeltaTime() * ScrollPerSecond;
    auto* image = _texture.get();
    if (!image) return;
    const float pixels = image->size.x * std::abs(gameObject().lossyScale().x);
    const float shown = pixels >= 1.0f ? std::floor(_slide * pixels) / pixels : _slide;
    image->uvRect = Image::Rect{shown, 0.0f, 1.0f, 1.0f};
}
