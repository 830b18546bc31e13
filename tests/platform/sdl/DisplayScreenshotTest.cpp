/*
 * Draws small scenes with the SDL display, saves them as a PNG and checks single pixels of what
 * was saved. The fixture owns a headless engine with an offscreen display and two generated
 * pictures; a test places images and texts, calls shoot() and then reads colours by game
 * coordinates. There is nothing to read before the first shoot(), and a later change shows only
 * after another one. The letterbox test at the end needs no engine, since it checks plain
 * arithmetic.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>
#include <numbers>
#include <string>
#include <utility>

#include "support/EngineTestSupport.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Display.h"
#include "platform/engine/Image.h"
#include "platform/engine/PictureBook.h"
#include "platform/engine/Text.h"
#include "platform/base/Screen.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/engine/EngineDriver.h"

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// The pictures these tests draw: a white disc filling its square and a white square.
constexpr std::string_view Disc = "disc";
constexpr std::string_view Square = "square";
constexpr int DiscTexels = 64;
constexpr float OutlineTexels = 5.0f;

// A white disc filling `size` square texels with an edge one texel soft; with `ring`, only
// the ring that many texels wide just inside that edge (the disc's outline).
PictureImage DiscImage(int size, float ring = 0.0f) {
    // Every byte starts at 255, opaque white; the loop below lowers only the alpha, so a tint
    // colours the whole shape evenly up to its soft edge.
    PictureImage image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 255)};
    const float radius = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the texel's middle, hence the 0.5, which keeps the disc symmetric.
            float d = std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
            // With a radius of 32, a texel at distance 31 or less is solid, one at 31.5 gets half
            // cover, alpha 128, and one at 32 or more is clear.
            float cover = std::clamp(radius - d, 0.0f, 1.0f);
            // A ring of 5 in that disc fades in between distances 27 and 28 and keeps the disc's
            // own soft outer edge.
            if (ring > 0.0f) cover = std::min(cover, std::clamp(d - (radius - ring), 0.0f, 1.0f));
            image.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(cover * 255.0f));
        }
    return image;
}

EngineDevices OffscreenDevices() {
    auto book = std::make_shared<PictureBook>();
    // The first function makes the picture and the second its outline, at the same size so that
    // the two line up when drawn over each other. The square gets an empty outline, as no test
    // outlines it.
    book->add(std::string(Disc), {DiscTexels, DiscTexels, [] { return DiscImage(DiscTexels); },
                                  [] { return DiscImage(DiscTexels, OutlineTexels); }});
    book->add(std::string(Square), {4, 4, [] { return PictureImage{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)}; },
                                    [] { return PictureImage{}; }});
    EngineDevices devices;
    devices.pictures = book;
    // The display draws from the same book that the engine's devices carry.
    devices.display = std::make_unique<SdlDisplay>(true, false, book, "");
    return devices;
}

struct Pixel {
    int r, g, b;
};

// A headless engine that draws offscreen, and the screen it last drew read back from
// its PNG, addressed in game coordinates (origin bottom-left, y up).
class OffscreenScreen : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's screenshot.
    OffscreenScreen() : file_(std::filesystem::temp_directory_path() / ("hexpop_display_" + std::to_string(::getpid()) + ".png")) {
        EngineOptions options = EngineOptions::Headless();
        options.screenshot = file_;
        engine_ = std::make_unique<Engine>(options, OffscreenDevices());
    }
    ~OffscreenScreen() override {
        if (shot_) SDL_FreeSurface(shot_);
        std::filesystem::remove(file_);
    }

    Engine& engine() { return *engine_; }

    // Adds an image to the scene. With a parent, the image belongs to that object, which is how
    // the tests build canvases, layers and switched-off groups.
    GameObject& imageAt(Vec3 position, std::string_view picture, Vec2 size, Color color, GameObject* parent = nullptr) {
        GameObject& o = engine().createObject("image", parent);
        o.setPosition(position);
        Image& image = o.addComponent<Image>();
        image.picture = Picture{std::string(picture), size.x, size.y};
        image.size = size;
        image.color = color;
        return o;
    }

    Text& textAt(Vec3 position, std::string line, int fontSize, Vec2 box) {
        GameObject& o = engine().createObject("label");
        o.setPosition(position);
        Text& text = o.addComponent<Text>();
        text.text = std::move(line);
        text.fontSize = fontSize;
        text.size = box;
        return text;
    }

    // Renders the scene as it stands, without running an engine frame, and reads it back through
    // the saved file, so saving is tested too. The size check keeps game coordinates and pixels
    // one to one.
    void shoot() {
        engine().display().render(engine());
        ASSERT_TRUE(engine().display().saveScreenshot(file_));
        SDL_Surface* loaded = IMG_Load(file_.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Frees the surface of the shot before, as a test may shoot many times.
        if (shot_) SDL_FreeSurface(shot_);
        // A fixed pixel format, whatever the PNG loader gives, is what lets at() take the colours
        // out with constant shifts.
        shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(shot_->w, Screen::Width);
        ASSERT_EQ(shot_->h, Screen::Height);
    }

    Pixel at(float x, float y) const {
        // Surface rows run downward while game y runs up: at a height of 800, y = 600 is row 199.
        int px = static_cast<int>(x), py = Screen::Height - 1 - static_cast<int>(y);
        // The pitch is a row's length in bytes, which may include padding, so rows are stepped by
        // pitch / 4 pixels and not by the width.
        Uint32 v = static_cast<const Uint32*>(shot_->pixels)[py * (shot_->pitch / 4) + px];
        return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
    }

    bool isBackdrop(float x, float y) const {
        Pixel p = at(x, y);
        // An exact match with the colour of an empty screen, so even a faint trace of a picture
        // fails it.
        return p.r == 22 && p.g == 26 && p.b == 38;
    }
    bool isRed(float x, float y) const {
        Pixel p = at(x, y);
        // Loose bounds, so that small differences in scaling and blending don't matter.
        return p.r > 120 && p.g < 40 && p.b < 40;
    }

private:
    std::filesystem::path file_;
    std::unique_ptr<Engine> engine_;
    SDL_Surface* shot_ = nullptr;
};

}  // namespace

TEST_F(OffscreenScreen, RedBallIsDrawnWhereItStandsAndNowhereElse) {
    imageAt({100, 600}, Disc, {60, 60}, Red);
    shoot();
    EXPECT_TRUE(isRed(100, 600));
    // The radius is 30: this point is about 18 from the middle, while the backdrop points below
    // are 35 away.
    EXPECT_TRUE(isRed(85, 590));
    EXPECT_TRUE(isBackdrop(100 + 35, 600));
    EXPECT_TRUE(isBackdrop(100, 600 - 35));
    EXPECT_TRUE(isBackdrop(350, 200));
}

TEST_F(OffscreenScreen, WorldFollowsTheCameraWhileCanvasesStayOnScreen) {
    engine().camera().setPosition({325, 400});
    imageAt({325, 400}, Disc, {40, 40}, Red);
    GameObject& overlay = engine().createObject("overlay");
    overlay.addComponent<Canvas>();
    imageAt({50, 50}, Disc, {40, 40}, Red, &overlay);
    shoot();
    // The camera stands 100 right of the screen's middle (225, 400), so the world shifts 100 to
    // the left and the ball at 325 shows at 225. The canvas's ball stays at 50.
    EXPECT_TRUE(isRed(225, 400));
    EXPECT_TRUE(isBackdrop(325, 400));
    EXPECT_TRUE(isRed(50, 50));
}

TEST_F(OffscreenScreen, InactiveObjectsAndTheirChildrenAreNotDrawn) {
    GameObject& parent = imageAt({100, 100}, Disc, {40, 40}, Red);
    imageAt({300, 100}, Disc, {40, 40}, Red, &parent);
    // Only the parent is switched off; the child must vanish with it.
    parent.setActive(false);
    shoot();
    EXPECT_TRUE(isBackdrop(100, 100));
    EXPECT_TRUE(isBackdrop(300, 100));
}

// A texture rectangle two pictures wide repeats the disc side by side.
TEST_F(OffscreenScreen, TextureRectangleBeyondOneRepeatsThePicture) {
    GameObject& strip = imageAt({225, 400}, Disc, {200, 100}, Red);
    // The strip is 200 wide, so each copy is 100 wide, with middles at 175 and 275. The point 45
    // above where they touch lies in the gap between the two.
    strip.getComponent<Image>()->uvRect = {0, 0, 2, 1};
    shoot();
    EXPECT_TRUE(isRed(175, 400));
    EXPECT_TRUE(isRed(275, 400));
    EXPECT_TRUE(isBackdrop(225, 400 + 45));
}

// Showing only the left half of the disc leaves the picture's right edge solid; turning
// a quarter counter-clockwise brings that solid edge to the top.
TEST_F(OffscreenScreen, TurnsAreCounterClockwise) {
    struct Case {
        float turn;
        Vec2 solid, clear;
    };
    const Case cases[] = {
        {0.0f, {225 + 45, 400}, {225 - 45, 400 + 40}},
        {std::numbers::pi_v<float> / 2, {225, 400 + 45}, {225 + 40, 400 - 45}},
    };
    for (const Case& c : cases) {
        GameObject& half = imageAt({225, 400}, Disc, {100, 100}, Red);
        // Half the picture is stretched over 100 pixels. The point 45 right of the middle shows
        // the picture at 0.475 of its width, close to the disc's centre, so it is solid; the clear
        // points lie in the corners beyond the curve.
        half.getComponent<Image>()->uvRect = {0, 0, 0.5f, 1};
        half.setRotation(c.turn);
        shoot();
        EXPECT_TRUE(isRed(c.solid.x, c.solid.y)) << "turn " << c.turn;
        EXPECT_TRUE(isBackdrop(c.clear.x, c.clear.y)) << "turn " << c.turn;
        engine().destroy(half);
        // The first half must be gone before the next case is drawn: it would cover that case's
        // clear point (265, 355).
        EngineDriver::runFrame(engine(), HeadlessFrame);
    }
}

TEST_F(OffscreenScreen, OutlineRingsTheEdgeInItsOwnColour) {
    GameObject& ball = imageAt({225, 400}, Disc, {80, 80}, Color::White());
    Image& image = *ball.getComponent<Image>();
    image.outline = true;
    image.outlineColor = Blue;
    shoot();
    // Drawn at 80 the 64 texels grow by 1.25, so the ring is solid from 35 to 38.75 pixels off the
    // middle, and 37 falls within it.
    Pixel rim = at(225 + 37, 400);
    Pixel middle = at(225, 400);
    EXPECT_GT(rim.b, 120);
    EXPECT_LT(rim.r, 60);
    EXPECT_GT(middle.r, 120);
}

TEST_F(OffscreenScreen, TextIsDrawnInsideItsBox) {
    textAt({225, 400}, "Level 12", 40, {300, 60});
    shoot();
    // Counts bright points in place of comparing shapes, so the test doesn't depend on how the
    // font draws its letters.
    int bright = 0;
    for (float x = 100; x < 350; x += 1)
        for (float y = 380; y < 420; y += 2) bright += at(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(bright, 50);
    EXPECT_TRUE(isBackdrop(225, 300));
}

// A backdrop that holds still is drawn into one texture from its second frame on, and
// small pictures are baked at their drawn size: the screen must not change for it, and
// any change of a layer or a ball must show in the next frame.
TEST_F(OffscreenScreen, BakedLayersAndSpritesDrawTheSameAndFollowEveryChange) {
    GameObject& backdrop = engine().createObject("backdrop");
    GameObject& sky = imageAt({225, 400}, Square, {450, 800}, Red, &backdrop);
    GameObject& hill = imageAt({300, 200}, Disc, {120, 120}, Blue, &backdrop);
    GameObject& ball = imageAt({100, 600}, Disc, {37, 37}, Blue);
    shoot();
    std::vector<Pixel> first;
    // Samples a grid of 30 by 53 points. The loop further down must walk it in the same order,
    // since it pairs points by a running index.
    for (float y = 5; y < 800; y += 15)
        for (float x = 5; x < 450; x += 15) first.push_back(at(x, y));
    shoot();
    shoot();  // the layers are baked by now
    std::size_t i = 0;
    for (float y = 5; y < 800; y += 15)
        for (float x = 5; x < 450; x += 15, ++i) {
            Pixel p = at(x, y), q = first[i];
            // The three channels together may differ by 3, which leaves room for rounding when the
            // layers pass through a texture.
            ASSERT_LE(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b), 3) << x << "," << y;
        }

    struct Change {
        const char* what;
        std::function<void()> apply;
        Vec2 where;
        std::function<bool(Pixel)> shows;
    };
    // The changes build on one another in this order: the hill must have moved to (100, 200)
    // before it is removed there. For the ball's size, the point 25 from its middle lies outside
    // the old radius of 18.5 and inside the new one of 40.
    const Change changes[] = {
        {"a layer moves", [&] { hill.setPosition({100, 200}); }, {100, 200}, [](Pixel p) { return p.b > 120; }},
        {"a layer's tint", [&] { sky.getComponent<Image>()->color = Blue; }, {400, 700}, [](Pixel p) { return p.b > 200 && p.r < 40; }},
        {"a layer goes", [&] { hill.setActive(false); }, {100, 200}, [](Pixel p) { return p.b > 200; }},
        {"a ball's tint", [&] { ball.getComponent<Image>()->color = Red; }, {100, 600}, [](Pixel p) { return p.r > 120 && p.b < 60; }},
        {"a ball's size", [&] { ball.getComponent<Image>()->size = {80, 80}; }, {100 + 25, 600}, [](Pixel p) { return p.r > 120 && p.b < 60; }},
    };
    for (const Change& c : changes) {
        c.apply();
        // The first shot must already show the change, when a texture baked earlier would be out
        // of date; the second checks the picture after the scene has held still again.
        shoot();
        EXPECT_TRUE(c.shows(at(c.where.x, c.where.y))) << c.what;
        shoot();
        EXPECT_TRUE(c.shows(at(c.where.x, c.where.y))) << c.what << ", once baked again";
    }
}

// The advert's "Reward earned! Close the advert" once ran past both screen edges.
TEST_F(OffscreenScreen, ALineTooWideForItsBoxIsSetSmallerToFitIt) {
    textAt({225, 400}, "Reward earned! Close the advert", 40, {200, 60});
    shoot();
    int inside = 0;
    for (float y = 370; y < 430; y += 1) {
        for (float x = 0; x < 450; x += 1) {
            const bool lit = at(x, y).r > 120;
            // The box is 200 wide around 225, so it spans 125 to 325; one pixel more is allowed on
            // either side.
            if (x < 225 - 101 || x > 225 + 101) {
                ASSERT_FALSE(lit) << "drawn outside its box at " << x << ", " << y;
            }
            inside += lit;
        }
    }
    // Without this an empty screen would pass, as nothing would be lit outside the box.
    EXPECT_GT(inside, 100);
}

TEST_F(OffscreenScreen, AnOutlinedTextRingsItsLettersInTheOutlineColour) {
    Text& text = textAt({225, 400}, "I", 80, {300, 100});
    text.outlineWidth = 4;
    text.outlineColor = Blue;
    shoot();
    int blue = 0, white = 0;
    for (float x = 180; x < 270; x += 1)
        for (float y = 360; y < 440; y += 1) {
            Pixel p = at(x, y);
            // Blue with little red is the ring, and red and blue both high is the white letter;
            // the dark backdrop counts as neither.
            blue += p.b > 120 && p.r < 60;
            white += p.r > 200 && p.b > 200;
        }
    EXPECT_GT(blue, 40) << "the ring";
    EXPECT_GT(white, 40) << "the letter over it";
}

TEST(DisplayLetterbox, WindowPointsMapThroughTheBarsToGameCoordinates) {
    struct Case {
        Vec2 window;
        Vec2 point;
        Vec2 game;
    };
    const Case cases[] = {
        {{450, 800}, {0, 0}, {0, 800}},          // top-left corner is the game's top
        {{450, 800}, {450, 800}, {450, 0}},
        {{900, 1600}, {450, 400}, {225, 600}},   // scaled up twice
        {{1000, 800}, {275, 800}, {0, 0}},       // bars left and right, 275 each
        {{1000, 800}, {500, 400}, {225, 400}},
        {{450, 1600}, {225, 400}, {225, 800}},   // bars above and below, 400 each
        {{1000, 800}, {100, 400}, {-175, 400}},  // on a bar: outside the screen
    };
    for (const Case& c : cases) {
        // The game is 450 by 800, scaled evenly to fit and centred. A 900 by 1600 window doubles
        // it, so window point (450, 400) becomes x = 450 / 2 = 225 and, with y turned to run up,
        // 800 - 400 / 2 = 600. Points on a bar are not clamped.
        Vec2 g = Display::WindowToGame(c.point, c.window.x, c.window.y);
        EXPECT_NEAR(g.x, c.game.x, 1e-3) << c.window.x << "x" << c.window.y << " at " << c.point.x << "," << c.point.y;
        EXPECT_NEAR(g.y, c.game.y, 1e-3) << c.window.x << "x" << c.window.y << " at " << c.point.x << "," << c.point.y;
    }
}
