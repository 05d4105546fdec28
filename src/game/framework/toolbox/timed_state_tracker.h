#pragma once

#include <map>

#include "game/framework/toolbox/countdown_clock.h"
#include "game/framework/toolbox/state_tracker.h"

namespace zarv::inline Calvane::inline Core {

/// A state tracker whose requests time out as its owner feeds it time steps.
template <class T>
class TimedStateTracker : private StateTracker<T> {
    using Tracker = StateTracker<T>;

public:
    using Tracker::ActiveTokens;
    using Tracker::IsActive;
    using Tracker::OnStateActive;
    using Tracker::OnStateInactive;
    using typename Tracker::Token;

    TimedStateTracker() = default;
    TimedStateTracker(const TimedStateTracker&) = delete;

    /// A negative `maxTime` throws `ArgumentError` and starts nothing.
    Token StartState(T stateData, float maxTime, Action onTimeOut = {}) {
        const auto clock = std::make_shared<CountdownClock>();
        clock->Reset(maxTime);
        clock->Unpause();
        const Token token = Tracker::StartState(std::move(stateData));
        clock->OnClockExpired.Add(nullptr, [this, token, onTimeOut] {
            StopState(token);
            if (onTimeOut) onTimeOut();
        });
        clocks[token] = clock;
        return token;
    }

    void StopState(Token token) {
        if (!token) throw ArgumentNullError("token");
        if (clocks.erase(token) == 0) {
            throw InvalidOperationError("The token was not obtain by this tracker or already has been stopped.");
        }
        Tracker::StopState(token);
    }

    /// A time-out may start and stop other requests; those it starts count from the next update.
    void Update(float deltaTime) {
        for (const Token& token : std::vector(ActiveTokens())) {
            if (isPaused || !clocks.contains(token)) continue;
            // Held here, since its own expiry drops it from the map.
            const std::shared_ptr<CountdownClock> clock = clocks[token];
            clock->Update(deltaTime);
        }
    }

    bool IsPaused() const { return isPaused; }
    void Pause() { isPaused = true; }
    void Unpause() { isPaused = false; }

private:
    std::map<Token, std::shared_ptr<CountdownClock>> clocks;
    bool isPaused = false;
};

namespace Internal {

/// A state tracker whose requests time out against the time stamps that its owner gives it.
template <class T>
class TimedStateTracker : private StateTracker<T> {
    using Tracker = StateTracker<T>;

public:
    using Tracker::ActiveTokens;
    using Tracker::IsActive;
    using Tracker::OnStateActive;
    using Tracker::OnStateInactive;
    using typename Tracker::Token;

    Token StartState(T stateData, float currentTime, float maxTime, Action onTimeOut = {}) {
        const Token token = Tracker::StartState(std::move(stateData));
        timings[token] = {currentTime, maxTime, std::move(onTimeOut)};
        return token;
    }

    void StopState(Token token) {
        if (!token) throw InvalidOperationError("Invalid token");
        if (timings.erase(token) == 0) throw InvalidOperationError("The token is not active.");
        Tracker::StopState(token);
    }

    /// Ends the requests that have lasted their whole time, oldest first.
    void Update(float currentTime) {
        for (const Token& token : std::vector(ActiveTokens())) {
            const auto timing = timings.find(token);
            if (timing == timings.end() || currentTime - timing->second.startTime < timing->second.maxTime) continue;
            const Action onTimeOut = timing->second.onTimeOut;
            StopState(token);
            if (onTimeOut) onTimeOut();
        }
    }

private:
    struct TimeData {
        float startTime;
        float maxTime;
        Action onTimeOut;
    };

    std::map<Token, TimeData> timings;
};

}  // namespace Internal

}  // namespace zarv::inline Calvane::inline Core
