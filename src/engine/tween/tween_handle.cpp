/*
 * Carries calls on a tween handle over to the `TweenCore` that its copies share. Settings go
 * through `Configure`, which changes the core in place and returns the handle for chaining.
 * Operations and queries test for an empty handle first, and the queries then answer false or 0.
 */
#include "engine/tween/tween_handle.h"

#include "engine/tween/tween_core.h"

namespace zarv {

using detail::TweenCore;

template <class Change>
Tween Tween::Configure(Change change) const {
    // Once the tween is retired, or its target or owner is gone, a setting is dropped silently and
    // the chain carries on.
    if (IsActive()) change(*core);
    return *this;
}

Tween Tween::Ease(zarv::Ease ease) const {
    return Configure([&](TweenCore& tween) { tween.settings.ease = ease; });
}

Tween Tween::Ease(const Curve& curve) const {
    return Configure([&](TweenCore& tween) { tween.settings.curve = curve; });
}

Tween Tween::Delay(float seconds) const {
    // The comparison also turns NaN into 0, as it does a negative delay.
    return Configure([&](TweenCore& tween) { tween.settings.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return Configure([&](TweenCore& tween) {
        tween.settings.loops = count;
        tween.settings.loopType = type;
    });
}

Tween Tween::From(TweenValue start) const {
    return Configure([&](TweenCore& tween) { tween.StartFrom(start); });
}

Tween Tween::From() const {
    // Acts at once, so `Relative` has to come earlier in the chain if the start is to be an
    // offset.
    return Configure([](TweenCore& tween) { tween.StartFrom(std::nullopt); });
}

Tween Tween::Relative() const {
    return Configure([](TweenCore& tween) { tween.settings.relative = true; });
}

Tween Tween::SpeedBased() const {
    return Configure([](TweenCore& tween) { tween.settings.speedBased = true; });
}

Tween Tween::Unscaled(bool unscaled) const {
    return Configure([&](TweenCore& tween) { tween.settings.unscaled = unscaled; });
}

Tween Tween::UpdateIn(UpdateType type) const {
    return Configure([&](TweenCore& tween) { tween.SetUpdateType(type); });
}

Tween Tween::OwnedBy(const Tracked* owner) const {
    // A null owner undoes an earlier one. The setter also refreshes the copy in the frame loop's
    // list, which a plain write would leave stale.
    return Configure([&](TweenCore& tween) { tween.SetOwner(owner ? owner->GetHandle() : Handle{}); });
}

Tween Tween::KeepAlive() const {
    return Configure([](TweenCore& tween) { tween.settings.keepAlive = true; });
}

Tween Tween::OnStart(Action callback) const {
    // Replaces an earlier callback instead of adding to it, as do the other callback settings.
    return Configure([&](TweenCore& tween) { tween.callbacks.start = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return Configure([&](TweenCore& tween) { tween.callbacks.update = std::move(callback); });
}

Tween Tween::OnLoop(Action callback) const {
    return Configure([&](TweenCore& tween) { tween.callbacks.loop = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return Configure([&](TweenCore& tween) { tween.callbacks.complete = std::move(callback); });
}

Tween Tween::OnKill(Action callback) const {
    return Configure([&](TweenCore& tween) { tween.callbacks.kill = std::move(callback); });
}

// The operations that run callbacks hold the tween themselves, since a callback may reassign this very handle.

void Tween::Kill(bool complete) const {
    const auto held = core;
    if (held && complete) held->Complete();
    // Still needed after `Complete`, which leaves an endless tween playing and a kept one alive.
    if (held) held->Kill();
}

void Tween::Complete() const {
    if (const auto held = core) held->Complete();
}

void Tween::Rewind() const {
    if (const auto held = core) held->Rewind();
}

void Tween::Restart() const {
    Rewind();
    // Has to follow the rewind, which leaves the tween paused.
    Play();
}

void Tween::Pause() const {
    // Setting the flag is enough to pause, but resuming goes through `TweenCore::Play`, which also
    // wakes the tween in the frame loop.
    if (core) core->paused = true;
}

void Tween::Play() const {
    if (core) core->Play();
}

bool Tween::IsActive() const {
    return core && core->IsActive();
}

bool Tween::IsPlaying() const {
    // A kept tween that has reached its end is still active, hence the separate test for
    // completion.
    return IsActive() && !core->paused && !core->IsComplete();
}

bool Tween::IsComplete() const {
    return core && core->IsComplete();
}

float Tween::Duration() const {
    return core ? static_cast<float>(core->TotalSeconds()) : 0;
}

float Tween::Elapsed() const {
    return core ? static_cast<float>(core->Elapsed()) : 0;
}

Task<> Tween::Wait(CancellationToken token) const {
    const auto held = core;
    return held ? held->Wait(std::move(token), held) : Task<>();
}

}  // namespace zarv
