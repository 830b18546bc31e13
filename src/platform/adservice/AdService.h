#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/adservice/AdListeners.h"
#include "platform/adservice/AdOverlay.h"
#include "platform/adservice/AdServiceSettings.h"

class Engine;

// The advertising service, built in: no advertising network is reached. It initialises,
// loads ad units by name and shows them as a full-screen overlay of our own making.
//
// Every callback arrives on the main thread in a later frame, never inside the call that
// caused it: requests are queued and handled at the start of the next frame (step 1),
// in the order they were made. A listener destroyed before its callback is skipped.
//
// While an advert is on screen the game under it sees no pointer and no back key: the
// service reads them for its own close control (the back key closes the advert once it
// may be closed, and does nothing before) and then swallows them. Game time stands still
// from the frame the advert starts to the frame it closes, since nobody can play under
// it; the countdown runs in real time. An interstitial can be closed after
// InterstitialWaitSeconds; a rewarded advert can be closed at any time but completes
// only when it has run RewardedLengthSeconds, and is skipped when closed before that.
//
// The engine owns it (listed in the engine's devices) and hands it out as
// engine.service<AdService>(); it lives as long as the engine.
class AdService {
public:
    static constexpr double InterstitialWaitSeconds = 5.0;
    static constexpr double RewardedLengthSeconds = 15.0;

    // Where the service's trace lines go: the event and its text fields, in order.
    using TraceField = std::pair<std::string_view, std::string>;
    using Trace = std::function<void(std::string_view event, const std::vector<TraceField>& fields)>;

    explicit AdService(Engine& engine, Trace trace = nullptr) : engine_(engine), trace_(std::move(trace)) {}
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // Step 1 of every frame, once the frame's input is in (scripted input included): the
    // advert on screen reads it and hides it from the game, then queued requests answer.
    void afterInput();

    void configure(AdServiceSettings settings) { settings_ = std::move(settings); }
    const AdServiceSettings& settings() const { return settings_; }

    void initialize(std::string gameId, bool testMode, AdInitializationListener& listener);
    void load(std::string unit, AdLoadListener& listener);
    void show(std::string unit, AdShowListener& listener);

    bool initialized() const { return initialized_; }
    bool testMode() const { return testMode_; }
    bool loaded(std::string_view unit) const { return loaded_.find(unit) != loaded_.end(); }
    bool showing() const { return showing_.has_value(); }
    // The unit on screen, empty when none.
    std::string showingUnit() const { return showing_ ? showing_->unit : std::string(); }
    // The advert on screen, null when none.
    const AdOverlay* overlay() const { return showing_ ? &showing_->overlay : nullptr; }

private:
    enum class UnitKind { Unknown, Interstitial, Rewarded };

    template <class Listener>
    struct Slot {
        std::weak_ptr<const void> life;
        Listener* listener;
        explicit Slot(Listener& l) : life(l.lifetime()), listener(&l) {}
        Listener* get() const { return life.expired() ? nullptr : listener; }
    };

    struct Showing {
        std::string unit;
        bool rewarded;
        Slot<AdShowListener> listener;
        AdOverlay overlay;
        double seconds = 0.0;
    };

    static bool watched(const Showing& s) { return s.rewarded && s.seconds >= RewardedLengthSeconds; }
    static bool closable(const Showing& s) { return s.rewarded || s.seconds >= InterstitialWaitSeconds; }

    void refreshCountdown();
    void handleRequests();
    void advanceShow(float realSeconds);
    void endShow(AdCompletion completion);
    void startShow(const std::string& unit, Slot<AdShowListener> listener);
    UnitKind kindOf(std::string_view unit) const;
    std::optional<std::pair<AdError, std::string>> refusal(std::string_view unit) const;

    void traceCallback(const char* callback, std::string_view unit = {}, std::string_view detail = {}) const;
    void traceRequest(const char* operation, std::string_view unit) const;

    Engine& engine_;
    Trace trace_;
    AdServiceSettings settings_;
    bool initialized_ = false;
    bool testMode_ = true;
    std::set<std::string, std::less<>> loaded_;
    std::vector<std::function<void()>> requests_;
    std::optional<Showing> showing_;
};
