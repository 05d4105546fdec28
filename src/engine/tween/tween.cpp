#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/tween/value_tween.h"

namespace zarv {
namespace {

using detail::TweenCore;

struct LiveTweens {
    ~LiveTweens() {
        for (const auto& tween : all) {
            tween->callbacks = {};
            tween->Kill();
        }
    }

    /// Oldest first, so that of two tweens on one value the newer has the last word.
    std::vector<std::shared_ptr<TweenCore>> all;
    int walksUnderWay = 0;
};

Static<LiveTweens> live;

/// Visits the tweens that the frame loop plays, leaving out those that start during the walk.
template <class Visit>
void ForEachTween(Visit visit) {
    LiveTweens& tweens = *live;
    ++tweens.walksUnderWay;
    for (std::size_t i = 0, count = tweens.all.size(); i < count; ++i) {
        if (TweenCore& tween = *tweens.all[i]; !tween.nested) visit(tween);
    }
    --tweens.walksUnderWay;
}

template <class Visit>
void ForEachTweenOf(const Tracked* target, Visit visit) {
    if (!target) return;
    ForEachTween([&visit, handle = target->GetHandle()](TweenCore& tween) {
        if (tween.BelongsTo(handle)) visit(tween);
    });
}

void Advance(UpdateType type, float scaled, float unscaled) {
    ForEachTween([=](TweenCore& tween) {
        if (tween.settings.updateType == type) {
            tween.Advance(tween.settings.unscaled ? unscaled : scaled);
        } else if (!tween.IsActive()) {
            tween.Kill();
        }
    });
    if (live->walksUnderWay > 0) return;
    std::erase_if(live->all, [](const auto& tween) { return tween->nested || tween->IsRetired(); });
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

std::pmr::memory_resource& detail::TweenMemory() {
    // Never destroyed: a handle in static storage may outlive any other static.
    static auto* const pool = new std::pmr::unsynchronized_pool_resource;
    return *pool;
}

Tween detail::Launch(std::shared_ptr<TweenCore> core) {
    live->all.push_back(core);
    return Tween(std::move(core));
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
    ForEachTween([&](TweenCore& tween) { count += tween.IsActive(); });
    return count;
}

}  // namespace tween
}  // namespace zarv
