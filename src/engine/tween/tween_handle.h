#pragma once

#include <memory>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace zarv {

namespace detail {
class TweenCore;
}

/// `Incremental` starts each loop where the last one ended; a sequence or a shaped motion restarts instead.
ZARV_ENUM(LoopType, Restart, Yoyo, Incremental);

/// When in the frame a tween advances. `Manual` ones wait for `tween::AdvanceManual`.
ZARV_ENUM(UpdateType, Normal, Late, Fixed, Manual);

/// A shared handle to a tween. A tween plays by itself from the next tween step on, whether or not a handle is kept,
/// reads its starting value when its delay is over, and dies with its target. Killing it does not run its completion.
/// An error in a callback is logged and kills it. Every operation is safe on an empty or finished handle.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}

    // Settings, to be chained before the tween starts or joins a sequence.

    /// `OutQuad` unless said otherwise.
    Tween Ease(zarv::Ease ease) const;
    /// The curve is stretched over the tween's duration. An empty one changes nothing.
    Tween Ease(const Curve& curve) const;
    Tween Delay(float seconds) const;
    /// How many times it plays in all.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Starts from that value, to which the target jumps now.
    Tween From(TweenValue start) const;
    /// Runs from the given end to the present value; the target jumps there now.
    Tween From() const;
    /// The given end is an offset from the starting value.
    Tween Relative() const;
    /// The given duration is a speed, in units a second.
    Tween SpeedBased() const;
    Tween Unscaled(bool unscaled = true) const;
    Tween UpdateIn(UpdateType type) const;
    /// Also dies with that owner, and counts as its tween in `tween::Kill`. For callbacks that outlive their `this`.
    Tween OwnedBy(const Tracked* owner) const;
    /// Stays alive at its end, so that it can be rewound or restarted, until killed.
    Tween KeepAlive() const;

    /// When the delay is over.
    Tween OnStart(Action callback) const;
    /// After each change of the value.
    Tween OnUpdate(Action callback) const;
    /// At the end of each loop.
    Tween OnLoop(Action callback) const;
    Tween OnComplete(Action callback) const;
    /// When it is killed or has completed, but not when it dies with its target or owner.
    Tween OnKill(Action callback) const;

    /// Stops it for good: where it stands, or after completing it.
    void Kill(bool complete = false) const;
    /// Jumps to the end and runs the completion. An endless tween has no end and plays on.
    void Complete() const;
    /// Puts the starting value back and pauses.
    void Rewind() const;
    void Restart() const;
    void Pause() const;
    void Play() const;

    /// Not yet killed or finished; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Of all loops, without the delay; infinite for an endless tween.
    float Duration() const;
    float Elapsed() const;
    /// False only for the empty handle.
    explicit operator bool() const { return core != nullptr; }

    /// Ends when the tween completes or is killed. Cancelling the token kills it, and the wait then ends normally.
    Task<> Wait(CancellationToken token = {}) const;
    Task<>::Awaiter operator co_await() const { return Task<>::Awaiter(Wait()); }

private:
    friend class Sequence;

    template <class Change>
    Tween Configure(Change change) const;

    std::shared_ptr<detail::TweenCore> core;
};

/// Tweens, pauses and callbacks on one timeline, which plays linearly unless eased. A tween that joins it is from then
/// on played by it alone; an endless or speed-based one cannot join. Put the `Tween` settings last in a chain.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// It dies with `owner`. A part whose own target is gone is skipped.
    explicit Sequence(const Tracked* owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the part appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float atSeconds, Action callback) const;
};

}  // namespace zarv
