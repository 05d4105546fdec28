#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/guid.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// What a panel's widgets are handed; each asks it for the interface it needs.
class IAdRewardComponent {
public:
    virtual ~IAdRewardComponent() = default;
};

/// A fixed amount of a currency for a rewarded video.
class IAdReward {
public:
    virtual CurrencyType Currency() const = 0;
    virtual double Amount() const = 0;
    virtual void WatchAd() = 0;
    /// A video of this reward that another feature showed and paid.
    virtual void FromOffer_WatchAd() = 0;
    virtual Event<>& OnAdWatched() = 0;

protected:
    ~IAdReward() = default;
};

/// A reward of at most `AdLimit` videos in a window.
class ILimitedAdReward {
public:
    virtual int AdLimit() const = 0;
    virtual int AdsWatched() const = 0;
    virtual bool HasReachedLimit() const = 0;
    virtual Event<>& OnAdWatched() = 0;

protected:
    ~ILimitedAdReward() = default;
};

class IAdRewardCountdown {
public:
    /// The window, in seconds.
    virtual double Time() const = 0;
    virtual double TimeRemaining() const = 0;
    virtual Event<>& OnUpdated() = 0;
    virtual Event<>& OnCompleted() = 0;

protected:
    ~IAdRewardCountdown() = default;
};

/// A limited reward whose window ends at a countdown.
class ITimedAdReward {
public:
    /// None until the reward runs.
    virtual IAdRewardCountdown* Countdown() = 0;

protected:
    ~ITimedAdReward() = default;
};

/// Counts a window down once a second of game time, on the shared ticker.
class AdRewardCountdown : public IAdRewardCountdown, public Tracked {
public:
    static constexpr float c_TickIntervalSeconds = 1;

    double Time() const override { return time; }
    void SetTime(double seconds) { time = seconds; }
    double TimeRemaining() const override { return timeRemaining; }
    void SetTimeRemaining(double seconds) { timeRemaining = seconds; }
    Event<>& OnUpdated() override { return onUpdated; }
    Event<>& OnCompleted() override { return onCompleted; }

    /// Does nothing for an empty window; resumes a countdown that was stopped.
    void StartCountdown();
    /// Pauses and refills the window.
    void StopCountdown();
    void ReduceTime(float seconds) { timeRemaining -= seconds; }

private:
    void Tick();

    double time = 0;
    double timeRemaining = 0;
    std::optional<Guid> _tickerID;
    Event<> onUpdated;
    Event<> onCompleted;
};

class AdReward : public RBehaviour, public IAdReward, public IAdRewardComponent {
public:
    CurrencyType Currency() const override { return currency; }
    double Amount() const override { return amount; }
    Event<>& OnAdWatched() override { return onAdWatched; }
    /// Set once the reward is configured and can be watched.
    bool OnRunning() const { return onRunning; }
    virtual void Dispose() = 0;

protected:
    void Invoke_OnAdWatched() { onAdWatched.Invoke(); }

    CurrencyType currency = CurrencyType::All;
    double amount = 0;
    bool onRunning = false;

private:
    Event<> onAdWatched;
};

class LimitedAdReward : public AdReward, public ILimitedAdReward {
public:
    int AdLimit() const override { return adLimit; }
    int AdsWatched() const override { return adsWatched; }
    bool HasReachedLimit() const override { return adsWatched >= adLimit; }
    Event<>& OnAdWatched() override { return AdReward::OnAdWatched(); }

protected:
    virtual void ResetAdsWatched() { adsWatched = 0; }
    virtual void IncrementAdsWatched() {
        if (adsWatched < adLimit) ++adsWatched;
    }

    int adLimit = 0;
    int adsWatched = 0;
};

class LimitedAdRewardWithCountdown : public LimitedAdReward, public ITimedAdReward {
public:
    IAdRewardCountdown* Countdown() override { return onRunning ? &_countdown : nullptr; }

protected:
    /// Whether the window that began at `startText` (the game's date form) has run out after `hours`. Sets and starts
    /// the countdown to the window's end, or to a whole window when it has run out or never began.
    bool HasTimePassed(const std::optional<std::string>& startText, double hours);

    AdRewardCountdown _countdown;
};

}  // namespace zarv
