#pragma once
#include <memory>
#include <string>

#include "platform/adservice/AdResults.h"

// Gives the advertising service a way to tell, when a callback is due, whether the
// listener still exists: it keeps only a weak view of this token, so a listener
// destroyed before its callback is simply not called.
class AdListener {
public:
    std::weak_ptr<const void> lifetime() const { return life_; }

protected:
    AdListener() = default;
    // A copy is a different listener with a life of its own.
    AdListener(const AdListener&) {}
    AdListener& operator=(const AdListener&) { return *this; }
    ~AdListener() = default;

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// Callbacks of AdService::initialize.
class AdInitializationListener : public AdListener {
public:
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(AdError error, const std::string& message) = 0;

protected:
    ~AdInitializationListener() = default;
};

// Callbacks of AdService::load.
class AdLoadListener : public AdListener {
public:
    virtual void onAdLoaded(const std::string& unit) = 0;
    virtual void onAdFailedToLoad(const std::string& unit, AdError error, const std::string& message) = 0;

protected:
    ~AdLoadListener() = default;
};

// Callbacks of AdService::show.
class AdShowListener : public AdListener {
public:
    virtual void onShowFailure(const std::string& unit, AdError error, const std::string& message) = 0;
    virtual void onShowStart(const std::string& unit) = 0;
    virtual void onShowClick(const std::string& unit) = 0;
    virtual void onShowComplete(const std::string& unit, AdCompletion completion) = 0;

protected:
    ~AdShowListener() = default;
};
