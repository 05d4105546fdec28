/*
 * Runs the clock and life cycle that tweens share. `Advance`, `Complete` and `Rewind` work inside
 * `Guarded`, which decides when a tween retires; `Seek` turns a time into a loop and a share of
 * it, and `Show` hands the eased progress to `Apply`. Callbacks may kill the tween, so `IsActive`
 * is checked again after them. `NoteLiveChange` keeps the frame loop's copies in step while
 * `liveOrder` is not 0.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace zarv::detail {

TweenCore::TweenCore(const Tracked* target, float seconds)
    : seconds(seconds > 0 ? seconds : 0), target(target ? target->GetHandle() : Handle{}), targetObject(target) {}

// An endless tween of no length counts as a single loop of 0 seconds, so `Seek` finds it at its
// end instead of dividing by zero.
double TweenCore::TotalSeconds() const {
    if (settings.loops < 0 && seconds > 0) return std::numeric_limits<double>::infinity();
    return seconds * std::max(settings.loops, 1);
}

void TweenCore::StartFrom(std::optional<TweenValue>) {
    throw InvalidOperationError("only a tween of a plain value takes From");
}

void TweenCore::SetOwner(Handle newOwner) {
    owner = newOwner;
    if (liveOrder) NoteLiveChange(*this);
}

void TweenCore::SetUpdateType(UpdateType type) {
    updateType = type;
    if (liveOrder) NoteLiveChange(*this);
}

void TweenCore::SetNested(bool isNested) {
    nested = isNested;
    if (liveOrder) NoteLiveChange(*this);
}

void TweenCore::Play() {
    if (std::exchange(paused, false) && liveOrder) NoteLiveChange(*this);
}

void TweenCore::Retire() {
    if (std::exchange(retired, true) || !liveOrder) return;
    NoteLiveChange(*this);
}

// Calls nest when a callback acts on its own tween, and only the outermost winds it up. An
// exception from a step is logged and retires the tween, so the frame loop goes on with the
// others.
template <class Step>
void TweenCore::Guarded(Step step) {
    if (retired || nested) return;
    ++stepsUnderWay;
    try {
        if (!IsOrphan()) step();
    } catch (...) {
        Log::CurrentException(target.Alive() ? "a tween of " + targetObject->DebugName() : "a tween");
        Retire();
    }
    if (IsOrphan() || (complete && !settings.keepAlive)) Retire();
    // A callback that kills its own tween must not destroy itself while it runs.
    if (--stepsUnderWay == 0 && (retired || complete)) WindUp();
}

void TweenCore::Advance(float elapsed) {
    Guarded([&] {
        if (paused || complete) return;
        // What the delay leaves over goes to the motion: with a delay of 1, 0.9 waited and 0.3
        // elapsed, 0.1 ends the wait and 0.2 moves the tween.
        const double wait = std::min<double>(settings.delay - waited, elapsed);
        waited += wait;
        if (waited < settings.delay - kSlack) return;
        if (elapsed > 0 || seconds == 0) Seek(position + elapsed - wait);
    });
}

void TweenCore::Complete() {
    Guarded([&] {
        if (settings.loops < 0 || complete) return;
        // Must precede `TotalSeconds`, since a speed-based tween gets its length in seconds only
        // here.
        BeginOnce();
        Seek(TotalSeconds());
    });
}

void TweenCore::Rewind() {
    Guarded([&] {
        ReturnToStart();
        paused = true;
    });
}

void TweenCore::Kill() {
    Retire();
    if (stepsUnderWay == 0 && !nested) WindUp();
}

Task<> TweenCore::Wait(CancellationToken token, const std::shared_ptr<TweenCore>& self) {
    if (!IsActive() || complete) return {};
    if (!ended) {
        ended.emplace();
        if (liveOrder) NoteLiveChange(*this);
    }
    // Taken before registering: should the token run its callback at once, `Kill` empties `ended`.
    const Task<> task = ended->GetTask();
    CancellationRegistration registration = token.Register([weak = std::weak_ptr(self)] {
        if (const auto core = weak.lock()) core->Kill();
    });
    if (!retired && token.CanBeCancelled()) cancellations.push_back(std::move(registration));
    return task;
}

void TweenCore::Seek(double time) {
    if (!IsActive()) return;
    BeginOnce();
    if (!std::exchange(started, true)) Notify(callbacks.start);

    const double total = TotalSeconds();
    const bool atEnd = time >= total - kSlack;
    if (atEnd && complete) return;
    const bool forward = time >= position;
    position = atEnd ? total : std::max(time, 0.0);
    // The end belongs to the last loop, not to one after it. With 3 loops of 2 seconds, time 5
    // gives loop 2 and share 0.5, and time 6 gives loop 2 and share 1.
    const int nextLoop = atEnd ? std::max(settings.loops, 1) - 1 : Saturate<int>(position / seconds);
    FinishLoopsBefore(nextLoop);
    if (!IsActive()) return;

    loop = nextLoop;
    Show(atEnd ? 1 : static_cast<float>(position / seconds - loop));
    if (!IsActive()) return;
    if (std::exchange(complete, atEnd) && !atEnd && liveOrder) NoteLiveChange(*this);
    Notify(callbacks.update);
    if (atEnd && forward) Notify(callbacks.loop);
    if (atEnd && forward) Notify(callbacks.complete);
}

void TweenCore::ReturnToStart() {
    const bool moved = std::exchange(started, false);
    waited = 0;
    position = 0;
    loop = 0;
    if (std::exchange(complete, false) && liveOrder) NoteLiveChange(*this);
    if (!moved || !IsActive()) return;
    Show(0);
    Wrap();
}

void TweenCore::BeginOnce() {
    if (std::exchange(begun, true)) return;
    const double distance = Begin();
    // Until now `seconds` held a speed: a distance of 10 at 4 a second gives 2.5 seconds.
    if (settings.speedBased) seconds = seconds > 0 ? distance / seconds : 0;
}

void TweenCore::FinishLoopsBefore(int nextLoop) {
    while (loop < nextLoop && IsActive() && started) {
        Show(1);
        ++loop;
        Notify(callbacks.loop);
        if (settings.loopType != LoopType::Yoyo && IsActive()) Wrap();
    }
}

void TweenCore::Show(float share) {
    // Mirrored before easing, so the way back retraces the same curve: share 0.25 of loop 1 shows
    // 0.75.
    if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
    const Curve& curve = settings.curve;
    const float progress = curve.Empty() ? Evaluate(settings.ease, share) : curve.Evaluate(share * curve.Duration());
    Apply(progress, settings.loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::Notify(const Action& callback) {
    if (callback && IsActive()) callback();
}

// Emptying `callbacks` first means that the kill callback runs at most once. A completed tween
// that is kept alive is not retired: its waiters are released, but it keeps its callbacks for a
// replay.
void TweenCore::WindUp() {
    if (retired) {
        const Callbacks last = std::exchange(callbacks, {});
        cancellations.clear();
        Release();
        try {
            if (last.kill && !IsOrphan()) last.kill();
        } catch (...) {
            Log::CurrentException("the end of a tween");
        }
    }
    if (const auto waiters = std::exchange(ended, std::nullopt)) waiters->SetResult();
}

}  // namespace zarv::detail
