#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/BehaviourCalls.h"
#include "platform/engine/EngineDevices.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/base/Input.h"
#include "platform/base/InputFeed.h"
#include "platform/base/Random.h"
#include "platform/base/Routine.h"
#include "platform/base/Vec2.h"
#include "platform/engine/Services.h"
#include "platform/engine/Settings.h"
#include "platform/engine/TagIndex.h"
#include "platform/engine/Template.h"
#include "platform/base/Time.h"

class Button;
class Physics;
class Display;
class Audio;

// The engine: owns the scene's objects and the services, and runs frames in this order:
//  1. input events for this frame: the platform's, the frame hooks', then the services
//     that read them (an advert on screen);
//  2. fixed steps from the accumulator: behaviours' onFixedStep in scene order, then one
//     physics step, then the contacts and trigger entries it found; destroys asked for
//     during a step take effect at its end;
//  3. buttons released this frame (on the button the press began on), then behaviours'
//     onFrame;
//  4. the sound device's poll (one that opened in the background takes over), then
//     routines whose wait is over, each resumed once;
//  5. delayed calls and delayed destroys whose game time has come;
//  6. destroys asked for during the frame take effect (their Refs read empty);
//  7. drawing (in a headless run only when a screenshot is due);
//  8. a scene load asked for during the frame: every object not marked to survive is
//     destroyed, the new scene is built, then creation calls, then start-up calls.
// Only the main thread may call it.
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;
    using FrameHook = std::function<void(Engine&)>;

    // Devices left empty get the engine's null ones (see EngineDevices).
    explicit Engine(EngineOptions options, EngineDevices devices = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }

    // --- Objects -------------------------------------------------------------------
    // A new empty object at the end of the scene order (creation calls are the caller's:
    // scene builders get them after the build, Instantiate at once).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Copies a template into the scene under `parent` (keeping the recipe's local
    // placement); creation calls run at once, start-up before its first step or frame.
    GameObject& instantiate(const Template& recipe, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the current step or frame.
    void destroy(GameObject& object);
    // Destroys it after `delay` seconds of game time.
    void destroy(GameObject& object, float delay);
    // Calls fn after `delay` seconds of game time, dropped if `owner` dies first.
    void invoke(GameObject& owner, float delay, std::function<void()> fn);
    // The object (a root) and its children outlive scene changes.
    void dontDestroyOnLoad(GameObject& object);

    // Finding: only live, active objects, in scene order.
    GameObject* findByName(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Whether any live, active object carries the tag, and how many of them pass `test`:
    // read from the tag index, nothing copied.
    bool anyWithTag(std::string_view tag) const { return findWithTag(tag) != nullptr; }
    template <class Test>
    int countWithTag(std::string_view tag, Test&& test) const {
        int count = 0;
        for (const GameObject* o : tags_.tagged(tag))
            if (live(*o) && test(*o)) ++count;
        return count;
    }
    template <class T>
    T* findObjectOfType() const {
        for (auto& o : objects_)
            if (live(*o))
                if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (live(*o))
                for (T* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    // Every object in scene order, the dead-but-not-yet-destroyed included.
    std::vector<GameObject*> allObjects() const;
    std::vector<GameObject*> rootObjects() const;
    // Roots as they are drawn (and so as buttons overlap): creation order, canvases with
    // a higher sorting order later.
    std::vector<GameObject*> rootsInDrawOrder() const;
    // A live button where the screen shows it, in screen pixels: its centre, half its drawn
    // size, and half the size it takes presses over (at least Button::MinimumPressSize).
    struct ButtonPlace {
        GameObject* object;
        Button* button;
        Vec3 centre;
        Vec2 halfSize;
        Vec2 halfPressSize;
    };
    // The scene's buttons in draw order. A press goes to the last pressable one drawn under
    // it; off every drawn button, to the nearest one whose press area holds it.
    std::vector<ButtonPlace> buttonPlaces() const;

    // --- Routines ------------------------------------------------------------------
    void startRoutine(GameObject& owner, Routine routine);
    // Routines started and not yet ended (what a long pause must not pile up).
    std::size_t routineCount() const { return routines_.size(); }

    // --- Scenes --------------------------------------------------------------------
    void addScene(std::string name, SceneBuilder build);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // Asks for a scene change at the end of the frame. An unknown name or position
    // writes one log line naming it and keeps the current scene.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    int activeSceneIndex() const { return activeScene_; }
    // Whether a scene change asked for in this frame waits for the frame's end.
    bool sceneLoadPending() const { return pendingScene_ >= 0; }
    const std::string& activeSceneName() const;
    int sceneIndexOf(std::string_view name) const;
    // Builds a scene at once (start of the run, tests); same steps as a frame's load.
    void loadSceneNow(std::string_view name);

    // --- Running -------------------------------------------------------------------
    // Runs frames until quit or options().maxFrames; returns the exit code. Driving
    // single frames, hooking them and pacing them is for the drivers of the engine
    // (tools, tests, the application, the advert service), through EngineDriver.
    int run();
    using FrameClock = std::function<double(long frame, double measured)>;
    // Called after every scene load (the event trace).
    void setSceneLoadedHook(FrameHook hook) { sceneLoadedHook_ = std::move(hook); }
    // Orderly quit: onQuit for every behaviour (runs once).
    void quit();
    bool quitting() const { return quitDone_; }

    // --- Services ------------------------------------------------------------------
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // The frame's input; feeding it is for the engine's drivers (EngineDriver::input).
    const Input& input() const { return input_; }
    // The pointer's latest press began on a pressable button: until the next press, that
    // press and the place it left the pointer at are the button's, not play's (the gun
    // does not turn toward a held button, nor fire when it is let go).
    bool pointerPressOnButton() const { return pressOnButton_; }
    Random& random() { return random_; }
    Settings& settings() { return *settings_; }
    Application& application() { return application_; }
    Physics& physics() { return *physics_; }
    Audio& audio() { return *audio_; }
    // The window and drawing (a NullDisplay when nothing is drawn).
    Display& display() { return *display_; }
    const PictureBook& pictures() const { return *pictures_; }
    const ClipBook& clips() const { return *clips_; }
    // The main camera: the world point drawn at the screen's centre.
    GameObject& camera() { return *camera_; }
    // The physics layers' names, which the game defines before it builds a scene.
    Layers& layers() { return layers_; }
    const Layers& layers() const { return layers_; }

    // The engine's one T, listed in its devices (see Services). Asking for a T that was
    // not listed is a fault of whoever built the engine: it throws std::logic_error.
    template <class T>
    T& service() {
        if (T* found = services_.find<T>()) return *found;
        throw std::logic_error(std::string("the engine was built without the service ") + typeid(T).name());
    }
    // Bumped whenever any object moves, turns, scales, changes parent or is switched on
    // or off: the same number means nothing on the scene's transforms has changed.
    unsigned sceneVersion() const { return sceneVersion_; }

private:
    friend class GameObject;
    friend struct EngineDriver;
    void runFrame(double realSeconds);
    void addFrameHook(FrameHook hook) { frameHooks_.push_back(std::move(hook)); }
    void setFrameClock(FrameClock clock) { frameClock_ = std::move(clock); }

    struct TimedCall {
        Ref<GameObject> owner;
        double due;
        std::function<void()> fn;
        long order;
    };
    struct RunningRoutine {
        Ref<GameObject> owner;
        Routine::Handle handle;
        long startedFrame = 0;
    };

    static bool live(const GameObject& o) { return !o.destroyRequested_ && o.activeInHierarchy(); }
    void createCalls(GameObject& root);
    // Creation calls for the objects from position `first` to the end of the list.
    void createCallsFrom(std::size_t first);
    void markDestroyed(GameObject& root);
    void runPendingStarts();
    void fixedStep();
    void frameCalls();
    // Taken as the pointer goes down, before the frame's fixed steps, over the screen the
    // player saw: which button the press began on.
    void notePointerPress();
    Button* buttonUnderPointer();
    void stepRoutines();
    void runTimedCalls();
    void flushDestroys();
    // The end of run(): the last screenshot when one is due, then quit().
    void endRun();
    // Builds the scene asked for, if any: true when it did.
    bool applySceneLoad();
    void buildScene(int index);
    void resumeRoutine(RunningRoutine& r);
    void collectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void removeObject(GameObject& o);
    // Called by objects: a behaviour attached, a tag changed, a transform or active flag changed.
    void behaviourAttached(GameObject& object, Behaviour& behaviour, std::size_t slot);
    void tagChanged(GameObject& object, std::string_view old);
    void nameChanged(GameObject& object, std::string_view old);
    unsigned noteSceneChange() { return ++sceneVersion_; }

    EngineOptions options_;
    Time time_;
    Input input_;
    Random random_;
    Application application_;
    std::shared_ptr<const PictureBook> pictures_;
    std::shared_ptr<const ClipBook> clips_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Display> display_;
    // Goes before the display: a device may still be opening on a thread of its own, which
    // must end before the display shuts its part of the platform down.
    std::unique_ptr<Audio> audio_;

    Layers layers_;
    Services services_;

    std::vector<std::shared_ptr<GameObject>> objects_;
    long nextObjectOrder_ = 0;
    unsigned sceneVersion_ = 0;
    BehaviourCalls fixedStepCalls_{&Behaviour::onFixedStep, Behaviour::UnusedFixedStep};
    BehaviourCalls frameCalls_{&Behaviour::onFrame, Behaviour::UnusedFrame};
    TagIndex tags_;
    // The same index by name, for findByName: of the names asked for only.
    TagIndex names_{TagIndex::Keys::AskedOnly};
    std::vector<GameObject*> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<GameObject*> doomedScratch_;
    std::vector<TimedCall> timedCalls_;
    long timedCallOrder_ = 0;
    std::vector<RunningRoutine> routines_;
    GameObject* camera_ = nullptr;
    Ref<Button> pressedButton_;
    bool pressOnButton_ = false;

    struct SceneEntry {
        std::string name;
        SceneBuilder build;
    };
    std::vector<SceneEntry> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    std::vector<FrameHook> frameHooks_;
    FrameClock frameClock_;
    Input ignoredInput_;
    InputFeed inputFeed_{input_};
    InputFeed ignoredFeed_{ignoredInput_};
    FrameHook sceneLoadedHook_;
    bool quitDone_ = false;
    // Frames that leave their settings writes to the next frame's commit: a scene's build
    // and its first frame (see runFrame).
    static constexpr int SceneStartCommitsHeld = 2;
    int commitsToHold_ = 0;
    int commitsHeld_ = 0;  // in a row, just before this frame
    int exitCode_ = 0;
};
