#pragma once

#include "game/framework/observed_value.h"

namespace zarv::inline Calvane::inline Core {

/// A countdown that its owner drives. It starts paused, at zero.
class CountdownClock {
public:
    CountdownClock();
    CountdownClock(const CountdownClock&) = delete;

    /// Sets the time left and makes it not done; a negative time throws `ArgumentError`.
    void Reset(float startTime);
    void Update(float deltaTime);
    /// In any state, and it may expire by it. The whole seconds follow at the next update.
    void AddTime(float timeIncrement);
    void Pause() { isPaused = true; }
    void Unpause() { isPaused = false; }
    void NotifySecondsChanged() const { OnSecondsChanged.Invoke(); }

    float Time() const { return time; }
    /// Rounded up.
    int TimeInSeconds() const { return timeInSeconds.Value(); }
    bool IsPaused() const { return isPaused; }
    bool IsDone() const { return isDone; }

    Event<> OnClockExpired;
    Event<> OnSecondsChanged;

private:
    void PublishWholeSeconds();

    float time = 0;
    ObservedValue<int> timeInSeconds;
    bool isPaused = true;
    bool isDone = false;
};

}  // namespace zarv::inline Calvane::inline Core
