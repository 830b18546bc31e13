#include "platform/engine/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"

void Button::setFace(const Picture& face) {
    if (Image* image = gameObject().getComponent<Image>()) image->picture = face;
}

Picture Button::face() const {
    const Image* image = gameObject().getComponent<Image>();
    return image ? image->picture : Picture{};
}

void Button::press() {
    // A handler may add or drop handlers (or leave the scene); this press runs the ones
    // that were there when it began.
    std::vector<std::function<void()>> handlers = onClick;
    for (const auto& handler : handlers)
        if (handler) handler();
}
