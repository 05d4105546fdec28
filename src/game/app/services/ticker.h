#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/guid.h"

namespace zarv {

struct TickOptions {
    /// The timer ends with it.
    const Tracked* owner = nullptr;
    /// Also ticks inside `Schedule`.
    bool tickOnStart = false;
    /// The timer ends after the first tick at which its intervals add up to this, and calls `onComplete`.
    std::optional<float> totalTime;
    Action onComplete;
};

/// Repeating timers on scaled game time. An identifier that names no timer is ignored.
class Ticker {
public:
    static Guid Schedule(float interval, Action onTick, TickOptions options);
    static Guid Schedule(float interval, Action onTick, const Tracked* owner) {
        return Schedule(interval, std::move(onTick), TickOptions{.owner = owner});
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    static Guid Schedule(float interval, Owner* owner, Method onTick) {
        return Schedule(interval, [owner, onTick] { (owner->*onTick)(); }, owner);
    }

    /// Never calls `onComplete`.
    static void Stop(Guid id);
    /// Takes effect between intervals: the one under way still ticks.
    static void Pause(Guid id);
    static void Resume(Guid id);
    static void Clear(bool triggerOnComplete);
};

}  // namespace zarv
