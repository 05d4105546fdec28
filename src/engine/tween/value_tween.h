#pragma once

#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"

namespace zarv::detail {

/// Moves a value in a straight line.
class ValueTween final : public TweenCore {
public:
    ValueTween(const Tracked* target, tween::Getter get, tween::Setter set, TweenValue end, float seconds)
        : TweenCore(target, seconds), get(std::move(get)), set(std::move(set)), end(end) {}

    void StartFrom(std::optional<TweenValue> value) override;

    /// The parts are degrees, each to be taken the short way round unless the tween is relative.
    bool shortestAngles = false;

private:
    double Begin() override;
    void Apply(float progress, int lap) override;
    void Release() override;

    tween::Getter get;
    tween::Setter set;
    std::optional<TweenValue> start;
    TweenValue end;
};

}  // namespace zarv::detail
