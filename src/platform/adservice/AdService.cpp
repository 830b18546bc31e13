/*
 * Plays the part of an advertising service inside the game. initialize, load and show only queue a
 * request; afterInput, meant to run once per frame, first advances the advert on screen and then
 * carries out the queue, so a listener is never called from within its own request. A show holds
 * game time and keeps input from the game until endShow releases it. Requests run in the order
 * made: initialize, load and show queued together can all succeed in one frame.
 */
#include "platform/adservice/AdService.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"

namespace {
// Rounds up, so a started second still counts: 5 seconds in total with 4.2 gone leaves 1, and 0
// appears only once the time is up.
long secondsLeft(double total, double elapsed) { return static_cast<long>(std::ceil(total - elapsed)); }
}  // namespace

// An empty unit or detail is left out of the trace rather than written as an empty field.
void AdService::traceCallback(const char* callback, std::string_view unit, std::string_view detail) const {
    if (!trace_) return;
    std::vector<TraceField> fields{{"callback", callback}};
    if (!unit.empty()) fields.emplace_back("unit", unit);
    if (!detail.empty()) fields.emplace_back("detail", detail);
    trace_("advert_callback", fields);
}

// Written when the request is made, so it precedes the trace of its outcome, which comes when the
// queue is handled.
void AdService::traceRequest(const char* operation, std::string_view unit) const {
    if (trace_) trace_("advert_request", {{"operation", operation}, {"unit", std::string(unit)}});
}

void AdService::initialize(std::string gameId, bool testMode, AdInitializationListener& listener) {
    traceRequest("initialize", "");
    // The arguments are moved or copied into the request because it runs after this call has
    // returned. The slot yields null once the listener is gone; the service's own state changes
    // all the same.
    requests_.push_back([this, gameId = std::move(gameId), testMode, slot = Slot(listener)] {
        if (gameId.empty()) {
            traceCallback("initialization_failed", {}, AdErrorName(AdError::INVALID_ARGUMENT));
            if (auto* l = slot.get()) l->onInitializationFailed(AdError::INVALID_ARGUMENT, "the game id is empty");
            return;
        }
        if (settings_.switches.failInitialize) {
            traceCallback("initialization_failed", {}, AdErrorName(AdError::INTERNAL_ERROR));
            if (auto* l = slot.get()) l->onInitializationFailed(AdError::INTERNAL_ERROR, "initialization is set to fail");
            return;
        }
        initialized_ = true;
        testMode_ = testMode;
        traceCallback("initialization_complete");
        if (auto* l = slot.get()) l->onInitializationComplete();
    });
}

void AdService::load(std::string unit, AdLoadListener& listener) {
    traceRequest("load", unit);
    requests_.push_back([this, unit = std::move(unit), slot = Slot(listener)] {
        // Each later check runs only while nothing has been refused, so the listener hears the
        // first reason that applies.
        auto refused = refusal(unit);
        if (!refused && settings_.switches.failLoad) refused.emplace(AdError::INTERNAL_ERROR, "loading is set to fail");
        if (!refused && settings_.switches.noFill) refused.emplace(AdError::NO_FILL, "no advert is available for this unit");
        if (refused) {
            traceCallback("load_failed", unit, AdErrorName(refused->first));
            if (auto* l = slot.get()) l->onAdFailedToLoad(unit, refused->first, refused->second);
            return;
        }
        loaded_.insert(unit);
        traceCallback("loaded", unit);
        if (auto* l = slot.get()) l->onAdLoaded(unit);
    });
}

void AdService::show(std::string unit, AdShowListener& listener) {
    traceRequest("show", unit);
    requests_.push_back([this, unit = std::move(unit), slot = Slot(listener)] {
        auto refused = refusal(unit);
        // Of two shows queued in the same frame the first sets showing_ and the second is refused
        // here. A refused show does not use up the loaded advert, as only startShow removes it.
        if (!refused && showing_) refused.emplace(AdError::ALREADY_SHOWING, "another advert is on screen");
        if (!refused && settings_.switches.failShow) refused.emplace(AdError::INTERNAL_ERROR, "showing is set to fail");
        if (!refused && !loaded(unit)) refused.emplace(AdError::NOT_READY, "no advert has been loaded for this unit");
        if (refused) {
            traceCallback("show_failed", unit, AdErrorName(refused->first));
            if (auto* l = slot.get()) l->onShowFailure(unit, refused->first, refused->second);
            return;
        }
        startShow(unit, slot);
    });
}

AdService::UnitKind AdService::kindOf(std::string_view unit) const {
    // A unit listed in both sets counts as rewarded.
    if (settings_.rewardedUnits.find(unit) != settings_.rewardedUnits.end()) return UnitKind::Rewarded;
    if (settings_.interstitialUnits.find(unit) != settings_.interstitialUnits.end()) return UnitKind::Interstitial;
    return UnitKind::Unknown;
}

std::optional<std::pair<AdError, std::string>> AdService::refusal(std::string_view unit) const {
    if (!initialized_) return std::pair{AdError::NOT_INITIALIZED, std::string("the service is not initialized")};
    if (kindOf(unit) == UnitKind::Unknown)
        return std::pair{AdError::INVALID_ARGUMENT, "no ad unit is named '" + std::string(unit) + "'"};
    return std::nullopt;
}

// Needs an initialized service, a loaded unit and no advert on screen, all checked by show:
// erasing a unit that is not there would be undefined. The listener is told last, when the overlay
// stands and time is held.
void AdService::startShow(const std::string& unit, Slot<AdShowListener> listener) {
    // A loaded advert is used up by its show; the next show needs a new load.
    loaded_.erase(loaded_.find(unit));
    bool rewarded = kindOf(unit) == UnitKind::Rewarded;
    showing_.emplace(Showing{unit, rewarded, listener, AdOverlay(engine_, rewarded, testMode_)});
    // Game time stops here, which is why afterInput advances the show by unscaled time.
    engine_.time().setHeld(true);
    refreshCountdown();
    traceCallback("show_started", unit);
    if (auto* l = listener.get()) l->onShowStart(unit);
}

void AdService::afterInput() {
    InputFeed& input = EngineDriver::input(engine_);
    // Noted before advanceShow, which may end the show: the press that closes an advert must not
    // reach the game underneath. Input is swallowed last because advanceShow still has to read it.
    bool covered = showing_.has_value();
    if (showing_) advanceShow(engine_.time().unscaledDeltaTime());
    // Comes after advanceShow, so a new advert is not advanced in the frame it starts, while a
    // request made from onShowComplete is still handled in this one.
    handleRequests();
    if (covered || showing_) {
        input.swallowPointer();
        input.swallowKeys();
    }
}

void AdService::handleRequests() {
    // Requests made by the callbacks below wait for the next frame.
    auto batch = std::move(requests_);
    // A moved-from container is only sure to be valid, not empty; without the clear, old requests
    // might run again.
    requests_.clear();
    for (auto& request : batch) request();
}

// Requires a show in progress. The number left is passed twice, once to choose the singular or
// plural form and once to fill it in.
void AdService::refreshCountdown() {
    Showing& s = *showing_;
    if (s.rewarded) {
        const long left = secondsLeft(RewardedLengthSeconds, s.seconds);
        s.overlay.setCountdown(watched(s) ? tr("Reward earned! Close the advert")
                                          : trn("Reward in %d second", "Reward in %d seconds", left).arg(left),
                               closable(s));
    } else {
        const long left = secondsLeft(InterstitialWaitSeconds, s.seconds);
        s.overlay.setCountdown(closable(s) ? tr("Close the advert to go on")
                                           : trn("Close in %d second", "Close in %d seconds", left).arg(left),
                               closable(s));
    }
}

void AdService::advanceShow(float realSeconds) {
    Showing& s = *showing_;
    // Something other than endShow removed the overlay, so how much was watched cannot be told;
    // ending here also lets game time run again.
    if (!s.overlay.onScreen()) {
        endShow(AdCompletion::UNKNOWN);
        return;
    }
    s.seconds += realSeconds;
    refreshCountdown();

    const Input& input = engine_.input();
    const bool pressOnClose = input.pointerWentDown() && s.overlay.closeHit(input.pointerPosition());
    if (input.pointerWentDown() && !pressOnClose) {
        traceCallback("show_clicked", s.unit);
        if (auto* l = s.listener.get()) l->onShowClick(s.unit);
    }
    // The back key is a press on the close control, and like it does nothing until the
    // advert may be closed.
    if ((pressOnClose || input.backWentDown()) && closable(s)) {
        // A rewarded advert closed before it was watched counts as skipped, an interstitial as
        // completed whenever it may be closed. The return matters: endShow has emptied showing_,
        // so s no longer refers to anything.
        endShow(watched(s) || !s.rewarded ? AdCompletion::COMPLETED : AdCompletion::SKIPPED);
        return;
    }
    // Zero or less turns automatic closing off. It does not wait for closable, and a rewarded
    // advert cut short this way counts as completed only if autoCloseWatch is set.
    if (settings_.switches.autoCloseSeconds > 0.0 && s.seconds >= settings_.switches.autoCloseSeconds) {
        bool counts = !s.rewarded || watched(s) || settings_.switches.autoCloseWatch;
        endShow(counts ? AdCompletion::COMPLETED : AdCompletion::SKIPPED);
    }
}

void AdService::endShow(AdCompletion completion) {
    // The show is moved out and showing_ emptied before the listener is called, so the service is
    // already free for another advert, while the unit and the listener stay alive for the calls
    // below.
    Showing ended = std::move(*showing_);
    showing_.reset();
    engine_.time().setHeld(false);
    ended.overlay.remove();
    traceCallback("show_completed", ended.unit, AdCompletionName(completion));
    if (auto* l = ended.listener.get()) l->onShowComplete(ended.unit, completion);
}
