/*
 * Counts seconds down and publishes them rounded up, raising one event when they run out and
 * another as the whole number changes.
 */
#include "game/framework/toolbox/countdown_clock.h"

#include "engine/core/errors.h"
#include "engine/core/numbers.h"

namespace zarv::inline Calvane::inline Core {

CountdownClock::CountdownClock() {
    timeInSeconds.OnValueChange.Add(nullptr, [this] { NotifySecondsChanged(); });
}

void CountdownClock::Reset(float startTime) {
    if (startTime < 0) throw ArgumentError("startTime: Must be non-negative");
    time = startTime;
    PublishWholeSeconds();
    isDone = false;
}

void CountdownClock::Update(float deltaTime) {
    if (isPaused || isDone) return;
    AddTime(-deltaTime);
    // Follows `AddTime`, so on expiry that event comes before the whole seconds reach zero.
    PublishWholeSeconds();
}

void CountdownClock::AddTime(float timeIncrement) {
    time += timeIncrement;
    if (time > 0) return;
    time = 0;
    // Settled before the event, so a handler may call `Reset` and its new time stands.
    isDone = true;
    OnClockExpired.Invoke();
}

void CountdownClock::PublishWholeSeconds() {
    timeInSeconds.SetValue(Saturate<int>(std::ceil(time)));
}

}  // namespace zarv::inline Calvane::inline Core
