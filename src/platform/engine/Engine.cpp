/*
 * Turns measured time into game frames and carries scene objects from creation to removal. run()
 * paces runFrame(), which gathers input, runs the fixed steps and behaviours, resumes routines,
 * makes the due calls and draws. Destroys, start-up calls and scene changes are only noted when
 * asked for; fixedStep(), runFrame() and buildScene() work them off at set points, so the object
 * list loses nothing while callbacks walk it. Each object gets a rising order number, which the
 * call lists and the tag and name indexes share.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/engine/Audio.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Display.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/NullAudio.h"
#include "platform/engine/NullDisplay.h"
#include "platform/base/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/ScenePool.h"
#include "platform/base/Screen.h"

namespace {
// With the camera here, world and screen coordinates are the same: screenPosition() subtracts the
// camera's place and adds this one back.
constexpr Vec3 DefaultCameraPosition = Screen::Centre;
// The scene memory made ahead when the engine starts: about what the largest scene (the
// level select, some 400 objects) takes, so its first build waits on no fresh pages.
constexpr std::size_t ScenePoolAhead = 2 * 1024 * 1024;
// The longest sleep while minimised: short enough that a quit asked for by other means
// is seen soon, long enough that a hidden game costs nothing.
constexpr double MinimizedWaitSeconds = 0.5;

template <class Fn>
void forEachBehaviour(GameObject& o, Fn&& fn) {
    // Calls may add components to the object; index instead of iterating.
    for (std::size_t i = 0; i < o.behaviours().size(); ++i) fn(*o.behaviours()[i]);
}
}  // namespace

Engine::Engine(EngineOptions options, EngineDevices devices)
    : options_(std::move(options)),
      random_(options_.seed),
      pictures_(devices.pictures ? std::move(devices.pictures) : std::make_shared<const PictureBook>()),
      clips_(devices.clips ? std::move(devices.clips) : std::make_shared<const ClipBook>()),
      settings_(devices.settings ? std::move(devices.settings) : std::make_unique<Settings>()),
      physics_(std::make_unique<Physics>(*this)),
      display_(devices.display ? std::move(devices.display) : std::make_unique<NullDisplay>()),
      audio_(devices.audio ? std::move(devices.audio) : std::make_unique<NullAudio>(clips_)),
      services_(std::move(devices.services)) {
    application_.setBrowserEnabled(!options_.headless);
    // Comes before the first createObject, which already allocates from the pool.
    ScenePool::reserve(ScenePoolAhead);
    GameObject& cam = createObject("Main Camera");
    cam.setLocalPosition(DefaultCameraPosition);
    // camera_ is a plain pointer, so the camera has to outlive every buildScene().
    cam.survivesSceneChange_ = true;
    camera_ = &cam;
    // Last, because the services are handed the engine itself: the devices and the camera exist by
    // now.
    services_.make(*this);
}

Engine::~Engine() {
    // Components detach from the physics and the audio device before those go.
    for (auto& o : objects_) o->detachAll();
    // A suspended routine's frame is freed only by destroy(), which also runs the destructors of
    // its locals. That happens while the objects still exist.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    objects_.clear();
    services_.clear();
}

// --- Objects -------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    // Object and control block in one block of the scene pool.
    auto object = std::allocate_shared<GameObject>(ScenePool::Allocator<GameObject>{}, *this, std::move(name));
    GameObject& ref = *object;
    // Numbers only rise and objects are appended, so objects_ stays sorted by order_, and scene
    // order is creation order.
    ref.order_ = nextObjectOrder_++;
    tags_.add(ref, ref.order_, ref.tag_);
    names_.add(ref, ref.order_, ref.name_);
    objects_.push_back(std::move(object));
    if (parent) ref.setParent(parent, false);
    // A plain pointer: flushDestroys() takes doomed objects out of this list before it frees them.
    pendingStart_.push_back(&ref);
    return ref;
}

// The recipe builds first, then the parent is set, then the creation calls run, so onCreate sees
// the finished object in its place. Whatever the recipe added from position `first` on gets its
// calls too; those that already had them in a nested instantiate are skipped by created_.
GameObject& Engine::instantiate(const Template& recipe, GameObject* parent) {
    std::size_t first = objects_.size();
    GameObject& object = createObject(recipe.name);
    if (recipe.build) recipe.build(object);
    if (parent) object.setParent(parent, false);
    createCallsFrom(first);
    return object;
}

void Engine::collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* c : root.children_) collectSubtree(*c, out);
}

// Flags the whole subtree at once, so live() is false for the children as well from this moment,
// though they stay in memory until the flush.
void Engine::markDestroyed(GameObject& root) {
    root.destroyRequested_ = true;
    for (GameObject* c : root.children_) markDestroyed(*c);
}

void Engine::destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    markDestroyed(object);
    // Only the top of the subtree is queued; flushDestroys() gathers the children again when it
    // runs.
    pendingDestroy_.push_back(object.ref());
}

void Engine::destroy(GameObject& object, float delay) {
    GameObject* target = &object;
    // The object is also the call's owner, and runTimedCalls() drops a call whose owner is gone or
    // doomed, so the bare pointer is not followed after the object's end.
    invoke(object, delay, [this, target] { destroy(*target); });
}

void Engine::invoke(GameObject& owner, float delay, std::function<void()> fn) {
    // A delay of 0 is due at the next runTimedCalls(). When asked for from inside a timed call
    // that means the next frame, since the running batch has already been taken out.
    timedCalls_.push_back(TimedCall{owner.ref(), time_.preciseTime() + delay, std::move(fn), timedCallOrder_++});
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    // The flag goes on the root because buildScene() looks only there: marking a grandchild keeps
    // the whole tree it belongs to.
    root->survivesSceneChange_ = true;
}

GameObject* Engine::findByName(std::string_view name) const {
    auto describe = [](const GameObject& o) { return std::pair<std::string_view, long>{o.name_, o.order_}; };
    for (GameObject* o : names_.asked(name, objects_, describe))
        if (live(*o)) return o;
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (GameObject* o : tags_.tagged(tag))
        if (live(*o)) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : tags_.tagged(tag))
        if (live(*o)) out.push_back(o);
    return out;
}

void Engine::behaviourAttached(GameObject& object, Behaviour& behaviour, std::size_t slot) {
    fixedStepCalls_.add(behaviour, object, object.order_, slot);
    frameCalls_.add(behaviour, object, object.order_, slot);
}

// The object already carries the new tag, so the old one is passed along to find the entry to
// move.
void Engine::tagChanged(GameObject& object, std::string_view old) { tags_.move(object, object.order_, old, object.tag_); }

void Engine::nameChanged(GameObject& object, std::string_view old) { names_.move(object, object.order_, old, object.name_); }

std::vector<GameObject*> Engine::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->parent_) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Engine::rootsInDrawOrder() const {
    std::vector<GameObject*> roots = rootObjects();
    auto order = [](GameObject* o) {
        auto* canvas = o->getComponent<Canvas>();
        return canvas ? canvas->sortingOrder : 0;
    };
    // Stable, so equal orders keep creation order. Roots A (no canvas), B (canvas at 1) and C (no
    // canvas) come out as A, C, B.
    std::stable_sort(roots.begin(), roots.end(), [&](GameObject* a, GameObject* b) { return order(a) < order(b); });
    return roots;
}

void Engine::removeObject(GameObject& o) {
    o.detachAll();
    // A doomed parent goes in the same flush, so its child list is left alone; only a surviving
    // parent has to forget the child.
    if (o.parent_ && !o.parent_->destroyRequested_) std::erase(o.parent_->children_, &o);
}

void Engine::flushDestroys() {
    if (pendingDestroy_.empty()) return;
    std::vector<Ref<GameObject>> batch;
    // Swapped out first, so a destroy asked for while components detach lands in the emptied list
    // and waits for the next flush.
    batch.swap(pendingDestroy_);
    // Kept between flushes, so a scene's teardown does not regrow it object by object.
    std::vector<GameObject*>& doomed = doomedScratch_;
    doomed.clear();
    for (auto& ref : batch)
        if (GameObject* o = ref.get()) collectSubtree(*o, doomed);
    // An object parented under a doomed one after destroy() was called is not flagged yet. All
    // flags must stand before removeObject() reads the parent's and before the erasures below go
    // by them.
    for (GameObject* o : doomed) o->destroyRequested_ = true;
    for (GameObject* o : doomed) removeObject(*o);
    fixedStepCalls_.dropDestroyed();
    frameCalls_.dropDestroyed();
    // These views point into the doomed objects' own strings, so the indexes must be done with
    // them before objects_ lets the objects go at the end.
    std::vector<std::string_view> tags, names;
    tags.reserve(doomed.size());
    names.reserve(doomed.size());
    for (const GameObject* o : doomed) {
        tags.emplace_back(o->tag_);
        names.emplace_back(o->name_);
    }
    tags_.dropDestroyed(std::move(tags));
    names_.dropDestroyed(std::move(names));
    std::erase_if(pendingStart_, [](GameObject* o) { return o->destroyRequested_; });
    // Last of all: the call lists, the indexes and pendingStart_ hold plain pointers to these
    // objects and have dropped them by now.
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->destroyRequested_; });
}

// --- Lifecycle -----------------------------------------------------------------------

void Engine::createCallsFrom(std::size_t first) {
    // Objects the creation calls make get theirs at their own instantiate; nothing is
    // removed from the list before the end of the step or frame, so indices hold.
    std::size_t end = objects_.size();
    for (std::size_t i = first; i < end; ++i) createCalls(*objects_[i]);
}

// created_ is set before the call, so a behaviour gets onCreate once even if the call leads back
// here. If onCreate destroys the object, its remaining behaviours are passed over.
void Engine::createCalls(GameObject& object) {
    forEachBehaviour(object, [&](Behaviour& b) {
        if (b.created_ || object.destroyRequested_) return;
        b.created_ = true;
        b.onCreate();
    });
}

// Works in rounds: objects created by an onCreate or onStart collect in the emptied list and are
// started in the next round of the same call. Objects made by a bare createObject get their
// creation calls here first. Inactive objects are started too, as only destruction is checked.
void Engine::runPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingStart_);
        for (GameObject* o : batch) {
            if (o->destroyRequested_) continue;
            createCalls(*o);
            forEachBehaviour(*o, [&](Behaviour& b) {
                if (b.started_ || o->destroyRequested_) return;
                b.started_ = true;
                b.onStart();
            });
        }
    }
}

void Engine::fixedStep() {
    runPendingStarts();
    fixedStepCalls_.callAll(nextObjectOrder_, live);
    auto events = physics_->step(time_.fixedDeltaTime());
    for (const PhysicsEvent& e : events) {
        // Each side is told only while both objects are still alive and not doomed.
        auto deliver = [&](const Ref<GameObject>& self, const Ref<GameObject>& other, Vec3 selfAtTouch) {
            GameObject* s = self.get();
            GameObject* t = other.get();
            // The two sides are tested differently: the one being told must be live, while the
            // other may have been switched off and need only not be doomed.
            if (!s || !t || !live(*s) || t->destroyRequested_) return;
            forEachBehaviour(*s, [&](Behaviour& b) {
                // Asked again for each behaviour, because the one before may have destroyed or
                // switched off either object.
                if (!live(*s) || !other.get() || t->destroyRequested_) return;
                if (e.trigger)
                    b.onTriggerEnter(*t);
                else
                    b.onContactBegin(Contact{t, e.point, selfAtTouch});
            });
        };
        // Side a hears first. If its handler destroys either object, side b is told nothing.
        deliver(e.a, e.b, e.placeA);
        deliver(e.b, e.a, e.placeB);
    }
    time_.countFixedStep();
    // Objects destroyed in this step are gone before the next one, even when a frame runs several
    // steps.
    flushDestroys();
}

namespace {
// Objects under a canvas root are placed in screen coordinates already; others shift with the
// camera. With the camera 100 to the right of its default place, an object at x 300 shows at x
// 200.
Vec3 screenPosition(GameObject& o, const Vec3& camera) {
    const GameObject* root = &o;
    while (root->parent()) root = root->parent();
    Vec3 p = o.position();
    if (root->getComponent<Canvas>()) return p;
    return p - camera + DefaultCameraPosition;
}

// An inactive or doomed object hides its whole subtree. Parents are listed before their children,
// so a child's button counts as drawn on top.
void collectButtons(GameObject& o, std::vector<std::pair<GameObject*, Button*>>& out) {
    if (!o.activeSelf() || o.destroyRequested()) return;
    if (auto* b = o.getComponent<Button>()) out.emplace_back(&o, b);
    for (GameObject* c : o.children()) collectButtons(*c, out);
}
}  // namespace

std::vector<Engine::ButtonPlace> Engine::buttonPlaces() const {
    std::vector<std::pair<GameObject*, Button*>> buttons;
    for (GameObject* root : rootsInDrawOrder()) collectButtons(*root, buttons);
    Vec3 cam = camera_->position();
    std::vector<ButtonPlace> places;
    places.reserve(buttons.size());
    constexpr float MinimumHalf = Button::MinimumPressSize * 0.5f;
    for (auto [object, button] : buttons) {
        Vec3 scale = object->lossyScale();
        // A mirrored object has a negative scale; without abs its half size would be negative and
        // hold no point. Width 100 at scale -0.5 gives a half width of 25.
        Vec2 half{button->size.x * std::abs(scale.x) * 0.5f, button->size.y * std::abs(scale.y) * 0.5f};
        places.push_back({object, button, screenPosition(*object, cam), half,
                          {std::max(half.x, MinimumHalf), std::max(half.y, MinimumHalf)}});
    }
    return places;
}

// A button that is not interactable does not block the pointer: the search goes on to whatever
// lies beneath it. Returns null when no button takes the pointer.
Button* Engine::buttonUnderPointer() {
    std::vector<ButtonPlace> places = buttonPlaces();
    Vec3 p = input_.pointerPosition();
    auto within = [&p](const ButtonPlace& place, Vec2 half) {
        return std::abs(p.x - place.centre.x) <= half.x && std::abs(p.y - place.centre.y) <= half.y;
    };
    // The topmost pressable button drawn under the pointer wins: the last one drawn.
    for (auto it = places.rbegin(); it != places.rend(); ++it)
        if (it->button->interactable && within(*it, it->halfSize)) return it->button;
    // Beside every drawn button, a small one's wider press area takes it: the nearest
    // centre among those that hold the pointer, so neighbours share the gap between them.
    Button* nearest = nullptr;
    float best = 0.0f;
    for (const ButtonPlace& place : places) {
        if (!place.button->interactable || !within(place, place.halfPressSize)) continue;
        float d = (Vec2{p.x, p.y} - Vec2{place.centre.x, place.centre.y}).length();
        // Strictly nearer only: at equal distances the button drawn earlier keeps the press.
        if (!nearest || d < best) {
            nearest = place.button;
            best = d;
        }
    }
    return nearest;
}

void Engine::notePointerPress() {
    if (!input_.pointerWentDown()) return;
    Button* button = buttonUnderPointer();
    // Held as a Ref, which reads empty if the button goes before the release. pressOnButton_ is
    // kept apart so that the press still counts as the button's after that.
    pressedButton_ = button ? button->gameObject().getRef<Button>() : Ref<Button>{};
    pressOnButton_ = button != nullptr;
}

void Engine::frameCalls() {
    // Objects made in the fixed steps, or in a frame without any, are started before their first
    // onFrame.
    runPendingStarts();
    if (input_.pointerReleased()) {
        Button* button = buttonUnderPointer();
        // The null check matters: a release off every button, after a press off every button,
        // would otherwise compare null with null and match.
        if (button && button == pressedButton_.get()) button->press();
    }
    frameCalls_.callAll(nextObjectOrder_, live);
}

// --- Routines and timed calls ----------------------------------------------------------

void Engine::startRoutine(GameObject& owner, Routine routine) {
    // From here the list owns the coroutine; stepRoutines() or the destructor destroys it.
    Routine::Handle h = routine.release();
    if (!h) return;
    routines_.push_back(RunningRoutine{owner.ref(), h, time_.frameCount()});
    // Runs at once up to its first wait. A routine that ends here stays in the list until the next
    // stepRoutines() clears it.
    resumeRoutine(routines_.back());
}

void Engine::resumeRoutine(RunningRoutine& r) {
    // `r` may be an entry of routines_ itself. The routine can start others and make that vector
    // grow, so after resume() only this copy of the handle is used.
    Routine::Handle h = r.handle;
    h.resume();
    auto& promise = h.promise();
    // A negative `until` marks a time wait whose deadline is not set yet. Waiting 2 seconds from
    // game time 10 sets it to 12; later passes compare against that.
    if (!h.done() && promise.wait == Routine::promise_type::Wait::Time && promise.until < 0.0)
        promise.until = time_.preciseTime() + promise.seconds;
}

void Engine::stepRoutines() {
    using Wait = Routine::promise_type::Wait;
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // resumeRoutine may start routines, which can move the vector: copy the entry.
        RunningRoutine r = routines_[i];
        // A routine started earlier in this frame has already run once, so it is left for the
        // next. The owner need only exist: switching it off does not pause its routines.
        if (!r.handle || r.handle.done() || !r.owner.get() || r.startedFrame == time_.frameCount()) continue;
        auto& promise = r.handle.promise();
        // With no wait set, the routine goes on once per frame. A condition is tried once per
        // frame, and an empty one never counts as met.
        bool ready = promise.wait == Wait::None || (promise.wait == Wait::Time && time_.preciseTime() >= promise.until) ||
                     (promise.wait == Wait::Condition && promise.condition && promise.condition());
        if (ready) resumeRoutine(r);
    }
    // Erased only after the loop, which relies on positions staying put. Routines that have ended
    // and those whose owner is gone are freed together.
    std::erase_if(routines_, [](RunningRoutine& r) {
        if (r.handle.done() || !r.owner.get()) {
            r.handle.destroy();
            return true;
        }
        return false;
    });
}

void Engine::runTimedCalls() {
    double now = time_.preciseTime();
    std::vector<TimedCall> due;
    // Due calls are moved out before any runs, because a call may invoke() another and change
    // timedCalls_.
    std::erase_if(timedCalls_, [&](TimedCall& c) {
        if (!c.owner.get()) return true;
        if (c.due > now) return false;
        due.push_back(std::move(c));
        return true;
    });
    // In order of due time, not of asking: calls due at 3.0 and 2.5 that fall in one frame run 2.5
    // first. Equal times run in the order they were asked for.
    std::sort(due.begin(), due.end(), [](const TimedCall& a, const TimedCall& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The owner is checked again, since an earlier call of this batch may have destroyed it.
    for (TimedCall& c : due)
        if (GameObject* o = c.owner.get(); o && !o->destroyRequested_) c.fn();
}

// --- Scenes ----------------------------------------------------------------------------

void Engine::addScene(std::string name, SceneBuilder build) { scenes_.push_back({std::move(name), std::move(build)}); }

int Engine::sceneIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Engine::activeSceneName() const {
    // Returned by reference, so the empty name used before the first scene has to outlive the
    // call.
    static const std::string none;
    return activeScene_ >= 0 ? scenes_[activeScene_].name : none;
}

void Engine::loadScene(std::string_view name) {
    int index = sceneIndexOf(name);
    if (index < 0) {
        Log::Write("Scene '" + std::string(name) + "' is not in the scene list; staying in " + activeSceneName());
        return;
    }
    // Only noted: applySceneLoad() acts on it at the end of the frame, and a later request in the
    // same frame replaces it.
    pendingScene_ = index;
}

void Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::Write("Scene position " + std::to_string(buildIndex) + " is not in the scene list; staying in " +
                   activeSceneName());
        return;
    }
    pendingScene_ = buildIndex;
}

void Engine::loadSceneNow(std::string_view name) {
    int index = sceneIndexOf(name);
    if (index < 0) {
        Log::Write("Scene '" + std::string(name) + "' is not in the scene list");
        return;
    }
    // The old scene's objects are freed before this returns, so it is not for a call made by one
    // of them; loadScene() waits until those calls are over.
    buildScene(index);
}

bool Engine::applySceneLoad() {
    if (pendingScene_ < 0) return false;
    int index = pendingScene_;
    // Cleared before the build, so a loadScene() made by the new scene's builder or start-up calls
    // is kept for the end of the next frame.
    pendingScene_ = -1;
    buildScene(index);
    return true;
}

void Engine::buildScene(int index) {
    for (auto& o : objects_) {
        const GameObject* root = o.get();
        while (root->parent_) root = root->parent_;
        // destroy() only flags and queues, so objects_ can be walked meanwhile. Children of a root
        // already flagged are skipped.
        if (!root->survivesSceneChange_ && !o->destroyRequested_) destroy(*o);
    }
    // The old objects leave before the new scene is built, so its searches cannot find them, and
    // `first` below is taken after positions have shifted.
    flushDestroys();
    // The camera survives the change, so it would otherwise keep the place the last scene moved it
    // to.
    camera_->setLocalPosition(DefaultCameraPosition);
    activeScene_ = index;
    std::size_t first = objects_.size();
    scenes_[index].build(*this);
    createCallsFrom(first);
    runPendingStarts();
    if (sceneLoadedHook_) sceneLoadedHook_(*this);
}

// --- Running ---------------------------------------------------------------------------

void Engine::runFrame(double realSeconds) {
    time_.enterFrame();
    inputFeed_.beginFrame();
    // A replay keeps the live pointer and keys out of the game; closing the window still
    // quits.
    InputFeed& target = options_.platformInput ? inputFeed_ : ignoredFeed_;
    if (!options_.platformInput) ignoredFeed_.beginFrame();
    display_->pumpEvents(target, application_);
    // By index, since a hook may add another hook.
    for (std::size_t i = 0; i < frameHooks_.size(); ++i) frameHooks_[i](*this);
    services_.afterInput();
    notePointerPress();
    int steps = time_.beginFrame(realSeconds);
    for (int i = 0; i < steps; ++i) fixedStep();
    frameCalls();
    // Once a frame, however many routines wait on requests: the cost of a frame stays
    // flat in the number of requests in flight.
    services_.poll();
    audio_->poll();
    stepRoutines();
    runTimedCalls();
    flushDestroys();
    if (!options_.headless && !display_->minimized()) display_->render(*this);
    // The frame's writes in one transaction. The frame that built a scene is the longest
    // there is, and the scene's first (which makes its bodies) comes next: their writes
    // (the new scene's start-up among them) go with the frame after, in its one
    // transaction. Never more than that many frames in a row leave theirs to the next.
    if (applySceneLoad()) commitsToHold_ = SceneStartCommitsHeld;
    // A load in frame 1 sets 2 to hold: frames 1 and 2 return here and frame 3 commits. If frame 2
    // loads again, the count to hold goes back to 2, but commitsHeld_ reaches 2 in that frame, so
    // frame 3 still commits.
    if (commitsToHold_ > 0 && commitsHeld_ < SceneStartCommitsHeld) {
        --commitsToHold_;
        ++commitsHeld_;
        return;
    }
    commitsToHold_ = 0;
    commitsHeld_ = 0;
    settings_->commit();
}

int Engine::run() {
    using Clock = std::chrono::steady_clock;
    // The loop's state travels in it: in the browser it outlives this call's stack.
    RunFrameLoop([this, last = Clock::now(), frames = 0L]() mutable {
        // A negative maxFrames means no limit; 0 ends the run before its first frame.
        if (application_.quitRequested() || (options_.maxFrames >= 0 && frames >= options_.maxFrames)) {
            // Inside the loop: in the browser nothing after RunFrameLoop runs.
            endRun();
            return false;
        }
        if (display_->minimized()) {
            // Nobody sees the game: sleep until the window has news, and do not count the
            // sleep as the next frame's time.
            display_->waitForEvent(MinimizedWaitSeconds);
            last = Clock::now();
        }
        double seconds = EngineOptions::HeadlessFrameSeconds;
        if (!options_.headless) {
            auto now = Clock::now();
            seconds = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        // A frame clock has the last word: it gets the measured or headless time and returns what
        // the frame will use.
        if (frameClock_) seconds = frameClock_(time_.frameCount(), seconds);
        runFrame(seconds);
        ++frames;
        return true;
    });
    return exitCode_;
}

void Engine::endRun() {
    if (!options_.screenshot.empty()) {
        // Drawn afresh because headless frames skip drawing, and before quit() so that onQuit
        // cannot change the picture. A failed save turns the exit code to 1.
        display_->render(*this);
        if (!display_->saveScreenshot(options_.screenshot)) exitCode_ = 1;
    }
    quit();
}

void Engine::quit() {
    if (quitDone_) return;
    // Set before the calls, so an onQuit that calls quit() again returns at once.
    quitDone_ = true;
    // Walks a copy of the list, so onQuit may create objects; those get no onQuit. Inactive
    // objects are told as well.
    for (GameObject* o : allObjects())
        if (!o->destroyRequested_) forEachBehaviour(*o, [](Behaviour& b) { b.onQuit(); });
    // After the onQuit calls, so what they write is included, along with writes runFrame() was
    // still holding back.
    settings_->commit(true);
}

// --- Behaviour helpers -----------------------------------------------------------------

void Behaviour::startRoutine(Routine routine) { engine().startRoutine(gameObject(), std::move(routine)); }

// Tied to the object, not to this behaviour: the call is dropped once the object is destroyed.
void Behaviour::invoke(float delay, std::function<void()> fn) { engine().invoke(gameObject(), delay, std::move(fn)); }
