#pragma once
#include <string>
#include <string_view>

#include "platform/base/Message.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec3.h"

class Engine;
class GameObject;
class Text;
class Button;

// The advert on screen: a canvas over everything with a backdrop, our own procedural
// copy, a countdown line and a close control. The engine owns its objects; this keeps
// handles to them and takes them down in remove(). It draws two pictures of the engine's
// picture book, a plain square and a shaded ball (nothing where the book has neither).
class AdOverlay {
public:
    static constexpr int SortingOrder = 1000;
    // The overlay's root and its close control, by which a player finds them.
    static constexpr const char* RootName = "Advert";
    static constexpr const char* CloseName = "Advert Close";
    static constexpr std::string_view SquarePicture = "white";
    static constexpr std::string_view BallPicture = "ball";

    AdOverlay(Engine& engine, bool rewarded, bool testMode);

    void setCountdown(const Message& line, bool closable);
    bool closeHit(Vec3 pointer) const;
    // False once its objects are gone, whoever took them down.
    bool onScreen() const;
    void remove();

    GameObject* root() const { return root_.get(); }

private:
    Engine* engine_;
    Ref<GameObject> root_;
    Ref<Text> countdown_;
    Ref<Button> close_;
};
