#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/tween/tween_handle.h"

namespace zarv::detail {

/// The timeline that every kind of tween shares: delay, loops, easing, callbacks and the end of its life.
class TweenCore {
public:
    /// Keeps rounding from adding a frame to a tween of a whole number of frames.
    static constexpr double kSlack = 1e-5;

    struct Settings {
        float delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        bool relative = false;
        bool speedBased = false;
        bool keepAlive = false;
        Curve curve;
    };

    struct Callbacks {
        Action start;
        Action update;
        Action loop;
        Action complete;
        Action kill;
    };

    TweenCore(const Tracked* target, float seconds);
    virtual ~TweenCore() = default;

    bool IsActive() const { return !retired && !IsOrphan(); }
    bool IsComplete() const { return complete; }
    bool IsRetired() const { return retired; }
    bool IsNested() const { return nested; }
    /// Whether a step would do nothing but look whether its target or owner has gone: it is paused, or it is over
    /// and kept, with no one left to tell.
    bool IsIdle() const { return !retired && !nested && (complete ? settings.keepAlive && !ended : paused); }
    Handle Target() const { return target; }
    Handle Owner() const { return owner; }
    UpdateType GetUpdateType() const { return updateType; }
    double Elapsed() const { return position; }
    double TotalSeconds() const;

    /// With no value, swaps the present value and the end.
    virtual void StartFrom(std::optional<TweenValue> value);

    void Advance(float seconds);
    void Complete();
    void Rewind();
    void Kill();
    Task<> Wait(CancellationToken token, const std::shared_ptr<TweenCore>& self);

    /// For a sequence, which drives its parts with these: shows the moment that lies so long after the delay, with
    /// the callbacks on the way when that is forward.
    void Seek(double time);
    /// Shows the start again, if the tween has left it, and makes ready to run all callbacks anew.
    void ReturnToStart();

    /// Also dies with the owner, and counts as its tween.
    void SetOwner(Handle owner);
    void SetUpdateType(UpdateType type);
    /// A sequence plays it, not the frame loop.
    void SetNested(bool nested);
    void Play();

    Settings settings;
    /// `Play` clears it, which wakes the tween in the frame loop.
    bool paused = false;

protected:
    /// Notes the starting state and returns the distance to go, which a speed-based tween divides by its speed.
    virtual double Begin() = 0;
    /// `progress` is eased; `lap` counts the earlier loops of an incremental tween.
    virtual void Apply(float progress, int lap) = 0;
    /// Before a loop that starts over, and on a rewind.
    virtual void Wrap() {}
    /// Lets go of everything that the motion has captured.
    virtual void Release() {}

    /// Of one loop.
    double seconds;

private:
    bool IsOrphan() const { return target.Expired() || owner.Expired(); }
    void Retire();
    void BeginOnce();
    void FinishLoopsBefore(int nextLoop);
    void Show(float share);
    void Notify(const Action& callback);
    /// Runs a step under the engine's rule on errors, and winds the tween up afterwards if the step ended it.
    template <class Step>
    void Guarded(Step step);
    void WindUp();

    // What every step reads comes first, next to the settings, so that a step touches few cache lines.
    Handle target;
    Handle owner;
    UpdateType updateType = UpdateType::Normal;
    bool nested = false;
    double waited = 0;
    double position = 0;
    int loop = 0;
    int stepsUnderWay = 0;
    bool begun = false;
    bool started = false;
    bool complete = false;
    bool retired = false;

public:
    Callbacks callbacks;
    /// Its place in the frame loop's list, or 0 while it is not there. The list keeps a copy of its target, owner,
    /// update kind, nesting and retirement, which the setters above and its retirement refresh, and notes there when
    /// it has gone idle; whatever can wake it tells the list.
    std::uint64_t liveOrder = 0;

private:
    /// Names the tween in the log; valid only while `target` is alive.
    const Tracked* targetObject;
    std::optional<CompletionSource<>> ended;
    std::vector<CancellationRegistration> cancellations;
};

/// The most tweens of one size for which the tweens' pool asks the heap at once.
inline constexpr std::size_t kTweensPerChunk = 64;
/// The settings of the pool that tweens are made in.
std::pmr::pool_options TweenPoolOptions();
std::pmr::memory_resource& TweenMemory();
/// Hands a new tween to the frame loop.
Tween Launch(std::shared_ptr<TweenCore> core);
void AdvanceTweens(UpdateType type);
/// Brings the frame loop's copy of a listed tween's state up to date, and has the loop step it again.
void NoteLiveChange(const TweenCore& core);

template <class Core, class... Arguments>
std::shared_ptr<Core> MakeTween(Arguments&&... arguments) {
    return std::allocate_shared<Core>(std::pmr::polymorphic_allocator<>(&TweenMemory()),
                                      std::forward<Arguments>(arguments)...);
}

}  // namespace zarv::detail
