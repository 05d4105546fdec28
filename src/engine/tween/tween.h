#pragma once

#include <functional>
#include <type_traits>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_handle.h"

/// Starts and finds tweens. Each takes its target first: the tween dies with it, and `Kill` finds the tween by it.
/// With a null target a tween lives until it ends.
namespace zarv::tween {

using Getter = std::function<TweenValue()>;
using Setter = std::function<void(const TweenValue&)>;

Tween ToValue(const Tracked* target, Getter get, Setter set, TweenValue end, float seconds);

/// Moves any number, vector or colour that has a getter and a setter.
template <std::invocable Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(const Tracked* target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return ToValue(
        target, [get] { return TweenValue(get()); }, [set](const TweenValue& value) { set(value.As<T>()); }, end,
        seconds);
}

/// Moves a variable that lives as long as the target, such as one of its members.
template <class T>
Tween To(const Tracked* target, T& variable, std::type_identity_t<T> end, float seconds) {
    return To(target, [&variable] { return variable; }, [&variable](T value) { variable = value; }, end, seconds);
}

/// Hands `set` the values from `start` to `end`.
template <class T, class Set>
Tween Value(const Tracked* target, T start, std::type_identity_t<T> end, float seconds, Set set) {
    return To(target, [start] { return start; }, std::move(set), end, seconds);
}

/// Poses the target for an eased progress, which runs from 0 to 1.
using Shape = std::function<void(float progress)>;

/// A motion of any shape. `begin` runs when the delay is over, and can note the starting state for the shape it returns.
Tween Shaped(const Tracked* target, float seconds, std::function<Shape()> begin);

/// A callback that can be killed like any tween.
Tween DelayedCall(const Tracked* owner, float seconds, Action callback);

/// These act on every tween with that target or owner. A transform's tweens have the transform as their target; the
/// parts of a sequence are reached only through the sequence's owner.
void Kill(const Tracked* target, bool complete = false);
void Complete(const Tracked* target);
void Rewind(const Tracked* target);
bool IsTweening(const Tracked* target);

void AdvanceManual(float seconds);
/// The tweens that are playing or paused; a sequence counts as one.
int LiveCount();

}  // namespace zarv::tween
