#include "platform/sdl/SdlDisplay.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/base/AheadResult.h"
#include "platform/engine/Application.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FrameWait.h"
#include "platform/sdl/PicturesShot.h"
#include "platform/base/InputFeed.h"
#include "platform/base/Log.h"
#include "platform/base/OutputFile.h"
#include "platform/base/ProcessClock.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlGamepads.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/sdl/SdlSceneDrawer.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlWindowPlace.h"
#include "platform/sdl/VideoDriverChoice.h"
#include "platform/base/Screen.h"

namespace {

// SDL_image writes a PNG through this into an OutputFile, so the picture is put in place
// whole or not at all and a failed write is seen.
SDL_RWops* WriterInto(OutputFile& out) {
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) return nullptr;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = &out;
    ops->size = [](SDL_RWops*) -> Sint64 { return -1; };
    ops->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    ops->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* file = static_cast<OutputFile*>(self->hidden.unknown.data1);
        file->write(std::string_view(static_cast<const char*>(data), size * count));
        return file->ok() ? count : 0;
    };
    ops->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return ops;
}

constexpr SDL_Color Backdrop{22, 26, 38, 255};
constexpr SDL_Color Bars{0, 0, 0, 255};
// When vsync is not honoured, presenting waits so an idle game does not spin a core.
constexpr double MinFrameSeconds = 1.0 / 60.0;
// The part of a frame left unused that paints the next picture ahead: more than painting
// the largest one (a 450 x 800 background) takes.
constexpr double PaintAheadRoom = 0.010;
// Once the picture has stood still for this many frames (a paused level, say), the window
// sleeps between frames until an event comes or StillWaitMilliseconds pass: its frames
// drop to a few a second and a press still wakes it at once. Work of the game that waits
// in real time, not on screen (a network answer), is taken up that much later.
constexpr int StillFramesBeforeSleep = 30;
constexpr std::uint32_t StillWaitMilliseconds = 100;

constexpr std::array<std::pair<SDL_Keycode, Key>, 25> NamedKeys{{
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},      {SDLK_F11, Key::F11},   {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},   {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift}, {SDLK_KP_4, Key::Left}, {SDLK_KP_6, Key::Right},
    {SDLK_KP_8, Key::Up},       {SDLK_KP_2, Key::Down},     {SDLK_LCTRL, Key::LeftCtrl}, {SDLK_RCTRL, Key::RightCtrl},
    {SDLK_F5, Key::F5},         {SDLK_F6, Key::F6},         {SDLK_PERIOD, Key::Period}, {SDLK_SLASH, Key::Slash},
    {SDLK_QUESTION, Key::Slash},
}};

std::optional<Key> keyOf(SDL_Keycode code) {
    // Letters and digits run in order in both SDL's codes and ours.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    for (auto [sdl, key] : NamedKeys)
        if (sdl == code) return key;
    return std::nullopt;
}


void setDrawColor(SDL_Renderer* renderer, SDL_Color c) { SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a); }

// Painters beside the thread that draws, a core of its own each where there are cores to
// spare: a first screen's pictures are painted side by side, and a small machine is not
// crowded.
int PainterThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}

}  // namespace

SdlDisplay::SdlDisplay(bool offscreen, bool fullscreen, std::shared_ptr<const PictureBook> pictures, std::string icon)
    : book_(std::move(pictures)) {
    // Finding the font (fontconfig reads its whole configuration) runs beside opening the window.
    AheadResult<std::filesystem::path> font([] { return FontLocator::sans(); });
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width, Screen::Height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            if (surface_) SDL_FreeSurface(surface_);
            throw std::runtime_error(std::string("cannot make the offscreen screen: ") + SDL_GetError());
        }
        pictures_ = std::make_unique<SdlPictureCache>(renderer_, *book_);
    } else {
        // Painting starts at once, beside setting up the window and the first scene, with
        // the window's icon first and then in the book's order.
        std::vector<std::string> order = book_->names();
        std::stable_partition(order.begin(), order.end(), [&](const std::string& name) { return name == icon; });
        auto painter = std::make_unique<SdlPictureCache::Painter>(
            std::move(order), [book = book_](const std::string& name) { return book->paint(name); }, PainterThreads());
        std::optional<PictureImage> iconImage = openWindow(fullscreen, icon, *painter);
        gamepads_ = std::make_unique<SdlGamepads>();
        pictures_ = std::make_unique<SdlPictureCache>(renderer_, *book_, std::move(painter));
        // The icon is a picture of the game too: it is not painted twice.
        if (iconImage) pictures_->adopt(icon, std::move(*iconImage));
    }
    try {
        texts_ = std::make_unique<SdlTextCache>(renderer_, font.finish());
    } catch (...) {
        pictures_.reset();
        SDL_DestroyRenderer(renderer_);
        if (window_) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        if (surface_) SDL_FreeSurface(surface_);
        throw;
    }
    drawer_ = std::make_unique<SdlSceneDrawer>(renderer_, *pictures_, *texts_);
}

std::optional<PictureImage> SdlDisplay::openWindow(bool fullscreen, const std::string& icon,
                                                   SdlPictureCache::Painter& painter) {
    VideoDriverChoice::Choose();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(VideoDriverChoice::NoDisplayLine(SDL_GetError()));
    if (VideoDriverChoice::FellBackToUnseen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(VideoDriverChoice::NoDisplayLine("no display answers"));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    windowedSize_ = SdlWindowPlace::FirstSize(0);
    window_ = SDL_CreateWindow("hexpop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowedSize_.first,
                               windowedSize_.second, flags);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        std::string error = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    // Making the renderer hides the window and shows it again (SDL makes it anew for the
    // renderer's needs): that is the window being set up, not the player turning away, so
    // the window events it queued are dropped before a level could take them for a lost
    // focus. The window's size is read whenever it is needed, so nothing else is lost.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    fullscreen_ = fullscreen;
    SDL_SetWindowMinimumSize(window_, Screen::Width / 4, Screen::Height / 4);
    if (!book_->contains(icon)) return std::nullopt;
    std::optional<PictureImage> painted = painter.take(icon);
    PictureImage image = painted ? std::move(*painted) : book_->paint(icon);
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window_, s);
        SDL_FreeSurface(s);
    }
    return image;
}

SdlDisplay::~SdlDisplay() {
    if (screen_) SDL_DestroyTexture(screen_);
    drawer_.reset();
    texts_.reset();
    pictures_.reset();
    SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlDisplay::setFullscreen(bool fullscreen) {
    if (!window_) return;
    if (fullscreen && !fullscreen_) SDL_GetWindowSize(window_, &windowedSize_.first, &windowedSize_.second);
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Write(std::string("cannot switch full screen: ") + SDL_GetError());
        return;
    }
    // Where no window manager puts the window back (a bare X server, the offscreen
    // driver), SDL keeps the desktop's size after fullscreen and the screen would be
    // drawn for that size, cut off in the window: give the window its size back.
    if (!fullscreen && fullscreen_) SDL_SetWindowSize(window_, windowedSize_.first, windowedSize_.second);
    fullscreen_ = fullscreen;
}

bool SdlDisplay::restoreWindowPlace(const WindowPlace& place) {
    if (!window_ || !SdlWindowPlace::FitsItsScreen(place)) return false;
    windowedSize_ = {place.width, place.height};
    if (fullscreen_) return true;
    SDL_SetWindowSize(window_, place.width, place.height);
    SDL_SetWindowPosition(window_, place.x, place.y);
    return true;
}

void SdlDisplay::toggleFullscreen() {
    const bool was = fullscreen_;
    setFullscreen(!was);
    if (fullscreen_ != was) reportFullscreenToggled(fullscreen_);
}

Vec3 SdlDisplay::windowPointToGame(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Vec3(WindowToGame({x, y}, static_cast<float>(w), static_cast<float>(h)));
}

void SdlDisplay::pumpEvents(InputFeed& input, Application& application) {
    // Offscreen there is no window and so no events: scripted input is all there is.
    if (!window_) return;
    presentTimes_.frameBegan(SecondsSinceProcessStart());
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!gamepads_->handle(event, input)) handle(event, input, application);
}

void SdlDisplay::handle(const SDL_Event& event, InputFeed& input, Application& application) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    auto fingerPoint = [&](float nx, float ny) { return windowPointToGame(nx * static_cast<float>(w), ny * static_cast<float>(h)); };
    auto mousePoint = [&](int x, int y) { return windowPointToGame(static_cast<float>(x), static_cast<float>(y)); };
    // Only the left button of a real mouse is the pointer.
    auto isPointerButton = [](const SDL_MouseButtonEvent& b) { return b.which != SDL_TOUCH_MOUSEID && b.button == SDL_BUTTON_LEFT; };
    switch (event.type) {
        case SDL_QUIT:
            application.quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: application.quit(); break;
                // A hidden window (in a browser, a tab put away or the phone's home screen
                // brought up) has lost the player as a window without the focus has; the
                // browser stops the frames itself.
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_FOCUS_LOST: input.loseFocus(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    input.loseFocus();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimized_ = false; shown_ = false; break;
                case SDL_WINDOWEVENT_EXPOSED: shown_ = false; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    shown_ = false;
                    [[fallthrough]];
                case SDL_WINDOWEVENT_MOVED:
                    if (!fullscreen_ && !minimized_) reportWindowPlaced(SdlWindowPlace::Of(window_));
                    break;
                default: break;
            }
            break;
        // Mouse events that SDL makes up from touches are skipped: the finger events
        // already carry them.
        case SDL_MOUSEBUTTONDOWN:
            if (isPointerButton(event.button)) input.pointerDown(mousePoint(event.button.x, event.button.y));
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_RIGHT) {
                input.pointerMove(mousePoint(event.button.x, event.button.y));
                input.keyDown(Key::MouseRight);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.pointerMove(mousePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isPointerButton(event.button)) input.pointerUp(mousePoint(event.button.x, event.button.y));
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_RIGHT)
                input.keyUp(Key::MouseRight);
            break;
        case SDL_FINGERDOWN:
            if (!finger_) {
                finger_ = event.tfinger.fingerId;
                input.pointerDown(fingerPoint(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_ == event.tfinger.fingerId) input.pointerMove(fingerPoint(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                input.pointerUp(fingerPoint(event.tfinger.x, event.tfinger.y));
                finger_.reset();
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            application.noteKeyPressed();
            // Alt+Enter is F11's twin, as in most desktop games, and no Enter for the game.
            if (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)) {
                toggleFullscreen();
                break;
            }
            if (event.key.keysym.sym == SDLK_F12) {
                note_.show(SaveShotToPictures(*this), SDL_GetTicks64());
                break;
            }
            if (auto key = keyOf(event.key.keysym.sym)) {
                input.keyDown(*key);
                if (*key == Key::F11) toggleFullscreen();
            }
            break;
        case SDL_KEYUP:
            if (auto key = keyOf(event.key.keysym.sym)) input.keyUp(*key);
            break;
        // A lost device takes every texture with it; they are painted again on next use.
        // A lost render target takes the baked layers' contents; they are baked again.
        case SDL_RENDER_DEVICE_RESET:
            pictures_->clear();
            texts_->clear();
            drawer_->clear();
            if (screen_) SDL_DestroyTexture(screen_);
            screen_ = nullptr;
            shown_ = false;
            break;
        case SDL_RENDER_TARGETS_RESET:
            drawer_->clear();
            drawer_->forgetShown();
            shown_ = false;
            break;
        default:
            break;
    }
}

void SdlDisplay::waitForEvent(double seconds) {
    if (!window_) return;
    // With no event given, the next one stays queued for pumpEvents.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
}

void SdlDisplay::clearScreen() {
    setDrawColor(renderer_, Backdrop);
    SDL_RenderClear(renderer_);
}

void SdlDisplay::render(Engine& engine) {
    lastDrawn_ = &engine;
    // A scene's first frame: the painters take up what it shows, from the last drawn back,
    // while the drawing below paints from the first what they have not reached, and the
    // two meet halfway.
    if (engine.activeSceneIndex() != paintedFor_) {
        paintedFor_ = engine.activeSceneIndex();
        std::vector<std::string> shown = drawer_->picturesShown(engine);
        pictures_->putFirst({shown.rbegin(), shown.rend()});
    }
    if (!window_) {
        clearScreen();
        drawer_->draw(engine, 1.0f);
        SDL_RenderPresent(renderer_);
        return;
    }
    // A frame that asked for a new scene is neither drawn nor waited out: the scene goes at
    // its end, and the first frame of the new one, what the player waits for, follows at once.
    if (engine.sceneLoadPending()) return;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    Viewport fit = Letterbox(static_cast<float>(outW), static_cast<float>(outH));
    // The screen is kept in a texture at the window's scale, and a frame draws into it only
    // what changed: an idle game costs its simulation and the few pixels that move. A frame
    // that changed nothing presents nothing; exposing or resizing the window presents anew.
    const int screenW = static_cast<int>(std::lround(Screen::Width * fit.scale));
    const int screenH = static_cast<int>(std::lround(Screen::Height * fit.scale));
    if (screenW <= 0 || screenH <= 0) {
        capFrameRate();
        return;
    }
    if (!screen_ || screenSize_ != std::pair{screenW, screenH}) {
        if (screen_) SDL_DestroyTexture(screen_);
        screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screenW, screenH);
        if (!screen_) throw std::runtime_error(std::string("cannot make the screen's texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
        screenSize_ = {screenW, screenH};
        drawer_->forgetShown();
    }
    const bool changed = drawer_->drawChanges(engine, fit.scale, screen_, Backdrop);
    SDL_SetRenderTarget(renderer_, nullptr);
    // The screenshot note comes and goes over the screen: that is a change to show too.
    const Uint64 now = SDL_GetTicks64();
    const std::uint64_t noteLook = note_.look(now);
    if (shown_ && !changed && noteLook == shownNote_) {
        ++stillFrames_;
        capFrameRate();
        return;
    }
    stillFrames_ = 0;
    shown_ = true;
    // The window's viewport stays the whole window: SDL rescales every finger to it as the
    // finger is queued, and a letterboxed one would have fingers reach windowPointToGame
    // mapped once already. So fingers, like the mouse, take the one mapping there.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    setDrawColor(renderer_, Bars);
    SDL_RenderClear(renderer_);
    const SDL_Rect at{static_cast<int>(std::lround(fit.x)), static_cast<int>(std::lround(fit.y)), screenW, screenH};
    SDL_RenderCopy(renderer_, screen_, nullptr, &at);
    note_.draw(renderer_, *texts_, fit, now);
    shownNote_ = noteLook;
    SDL_RenderPresent(renderer_);
    if (std::string line = presentTimes_.presented(engine.activeSceneName(), SecondsSinceProcessStart()); !line.empty())
        Log::Info(line);
    capFrameRate();
}

void SdlDisplay::capFrameRate() {
    auto elapsed = [this] {
        Uint64 now = SDL_GetPerformanceCounter();
        return static_cast<double>(now - lastPresent_) / static_cast<double>(SDL_GetPerformanceFrequency());
    };
    if (lastPresent_ != 0) {
        // A frame with room to spare paints a picture ahead, so the first draw of a screen
        // yet to come finds it ready.
        if (MinFrameSeconds - elapsed() >= PaintAheadRoom) pictures_->paintAhead();
        if (double spent = elapsed(); spent < MinFrameSeconds)
            WaitOutFrame(static_cast<Uint32>((MinFrameSeconds - spent) * 1000.0));
        if (stillFrames_ >= StillFramesBeforeSleep) SleepUntilEvent(StillWaitMilliseconds);
    }
    lastPresent_ = SDL_GetPerformanceCounter();
}

bool SdlDisplay::saveScreenshot(const std::filesystem::path& file) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width, Screen::Height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        Log::Write("cannot write screenshot " + file.string() + ": " + SDL_GetError());
        return false;
    }
    bool read = false;
    if (!window_) {
        read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    } else if (SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                       Screen::Width, Screen::Height)) {
        // The window shows the screen scaled; draw it once more at its own size to read it.
        SDL_SetRenderTarget(renderer_, target);
        clearScreen();
        if (lastDrawn_) drawer_->draw(*lastDrawn_, 1.0f);
        read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(target);
    }
    OutputFile out(file, OutputFile::Mode::Atomic);
    SDL_RWops* writer = read && out.ok() ? WriterInto(out) : nullptr;
    bool encoded = writer && IMG_SavePNG_RW(shot, writer, 1) == 0;
    bool saved = out.close() && encoded;
    if (!saved) Log::Write("cannot write screenshot " + file.string() + ": " + (out.ok() ? SDL_GetError() : out.error()));
    SDL_FreeSurface(shot);
    return saved;
}
