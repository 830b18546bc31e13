#include "menus/Parallax.h"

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

void Parallax::updateTileXTexture() {
    _slide += engine().time().fixedDeltaTime() * ScrollPerSecond;
    if (auto* image = _texture.get()) image->uvRect = Image::Rect{_slide, 0.0f, 1.0f, 1.0f};
}
