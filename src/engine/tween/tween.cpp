#include "engine/tween/tween.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/tween/value_tween.h"

namespace zarv {
namespace {

using detail::TweenCore;

/// A tween in the frame loop's list, with a copy of what the walks test, so that they need not read the tweens that
/// they pass over.
struct LiveTween {
    bool IsActive() const { return !retired && !target.Expired() && !owner.Expired(); }
    /// The frame loop drops it from the list at the end of its walk.
    bool IsLeaving() const { return nested || retired; }
    bool BelongsTo(Handle handle) const { return target == handle || owner == handle; }

    std::shared_ptr<TweenCore> core;
    std::uint64_t order;
    Handle target;
    Handle owner;
    UpdateType updateType;
    bool nested;
    bool retired;
    /// Set by the frame loop's walk when a step of the tween has left it idle, and cleared by whatever may wake it.
    bool idle = false;
};

struct LiveTweens {
    ~LiveTweens() {
        for (const LiveTween& tween : all) {
            tween.core->callbacks = {};
            tween.core->Kill();
            tween.core->liveOrder = 0;
        }
    }

    /// Oldest first, so that of two tweens on one value the newer has the last word; in order of `order`.
    std::vector<LiveTween> all;
    std::uint64_t launched = 0;
    int walksUnderWay = 0;
    /// Of `all`, those that are leaving: nearly every walk has none, and then it spares a second pass over the list.
    std::size_t leaving = 0;
};

Static<LiveTweens> live;

/// Visits the tweens that the frame loop plays, leaving out those that start during the walk.
template <class Visit>
void ForEachTween(Visit visit) {
    LiveTweens& tweens = *live;
    ++tweens.walksUnderWay;
    for (std::size_t i = 0, count = tweens.all.size(); i < count; ++i) {
        if (const LiveTween& tween = tweens.all[i]; !tween.nested) visit(tween);
    }
    --tweens.walksUnderWay;
}

template <class Visit>
void ForEachTweenOf(const Tracked* target, Visit visit) {
    if (!target) return;
    ForEachTween([&visit, handle = target->GetHandle()](const LiveTween& tween) {
        if (tween.BelongsTo(handle)) visit(*tween.core);
    });
}

void Advance(UpdateType type, float scaled, float unscaled) {
    LiveTweens& tweens = *live;
    ++tweens.walksUnderWay;
    // Like ForEachTween, by index: a step may launch tweens, which moves the list (but never shortens it).
    for (std::size_t i = 0, count = tweens.all.size(); i < count; ++i) {
        const LiveTween& tween = tweens.all[i];
        // A retired tween neither advances nor has anything left to wind up.
        if (tween.nested || tween.retired) continue;
        if (tween.updateType == type && !tween.idle) {
            TweenCore& core = *tween.core;
            core.Advance(core.settings.unscaled ? unscaled : scaled);
            tweens.all[i].idle = core.IsIdle();
        } else if (!tween.IsActive()) {
            // For an idle tween this is all that its step would do: a step of an orphan kills it.
            tween.core->Kill();
        }
    }
    --tweens.walksUnderWay;
    if (tweens.walksUnderWay > 0 || tweens.leaving == 0) return;
    std::erase_if(tweens.all, [](const LiveTween& tween) {
        if (!tween.IsLeaving()) return false;
        tween.core->liveOrder = 0;
        return true;
    });
    tweens.leaving = 0;
}

class ShapedTween final : public TweenCore {
public:
    ShapedTween(const Tracked* target, float seconds, std::function<tween::Shape()> begin)
        : TweenCore(target, seconds), begin(std::move(begin)) {}

private:
    double Begin() override {
        if (begin) shape = begin();
        return 1;
    }
    void Apply(float progress, int) override {
        if (shape) shape(progress);
    }
    void Release() override {
        begin = {};
        shape = {};
    }

    std::function<tween::Shape()> begin;
    tween::Shape shape;
};

}  // namespace

std::pmr::pool_options detail::TweenPoolOptions() {
    // Left to itself the pool doubles each new chunk of a size: one more tween than ever before would take as much
    // again as all before it, and a pool keeps its chunks for good.
    return {.max_blocks_per_chunk = kTweensPerChunk, .largest_required_pool_block = 0};
}

std::pmr::memory_resource& detail::TweenMemory() {
    // Never destroyed: a handle in static storage may outlive any other static.
    static auto* const pool = new std::pmr::unsynchronized_pool_resource(TweenPoolOptions());
    return *pool;
}

Tween detail::Launch(std::shared_ptr<TweenCore> core) {
    LiveTweens& tweens = *live;
    core->liveOrder = ++tweens.launched;
    tweens.all.push_back({core, core->liveOrder, core->Target(), core->Owner(), core->GetUpdateType(), core->IsNested(),
                          core->IsRetired()});
    if (tweens.all.back().IsLeaving()) ++tweens.leaving;
    return Tween(std::move(core));
}

void detail::NoteLiveChange(const TweenCore& core) {
    std::vector<LiveTween>& all = live->all;
    const auto place = std::ranges::lower_bound(all, core.liveOrder, {}, &LiveTween::order);
    if (place == all.end() || place->order != core.liveOrder) return;
    const bool wasLeaving = place->IsLeaving();
    place->owner = core.Owner();
    place->updateType = core.GetUpdateType();
    place->nested = core.IsNested();
    place->retired = core.IsRetired();
    place->idle = false;
    if (place->IsLeaving() && !wasLeaving) ++live->leaving;
    if (!place->IsLeaving() && wasLeaving) --live->leaving;
}

void detail::AdvanceTweens(UpdateType type) {
    Advance(type, Time::Delta(Clock::Scaled), Time::Delta(Clock::Unscaled));
}

namespace tween {

Tween ToValue(const Tracked* target, Getter get, Setter set, TweenValue end, float seconds) {
    return detail::Launch(detail::MakeTween<detail::ValueTween>(target, std::move(get), std::move(set), end, seconds));
}

Tween Shaped(const Tracked* target, float seconds, std::function<Shape()> begin) {
    return detail::Launch(detail::MakeTween<ShapedTween>(target, seconds, std::move(begin)));
}

Tween DelayedCall(const Tracked* owner, float seconds, Action callback) {
    return Shaped(owner, seconds, {}).OnComplete(std::move(callback));
}

void Kill(const Tracked* target, bool complete) {
    ForEachTweenOf(target, [complete](TweenCore& tween) {
        if (complete) tween.Complete();
        tween.Kill();
    });
}

void Complete(const Tracked* target) {
    ForEachTweenOf(target, [](TweenCore& tween) { tween.Complete(); });
}

void Rewind(const Tracked* target) {
    ForEachTweenOf(target, [](TweenCore& tween) { tween.Rewind(); });
}

bool IsTweening(const Tracked* target) {
    bool found = false;
    ForEachTweenOf(target, [&](TweenCore& tween) { found = found || (tween.IsActive() && !tween.IsComplete()); });
    return found;
}

void AdvanceManual(float seconds) {
    Advance(UpdateType::Manual, seconds, seconds);
}

int LiveCount() {
    int count = 0;
    ForEachTween([&](const LiveTween& tween) { count += tween.IsActive(); });
    return count;
}

}  // namespace tween
}  // namespace zarv
