/*
 * Computes easing from one In curve per family; the Out and InOut forms are that curve mirrored.
 * Evaluate splits the enum value into family and form by its position.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace zarv {
namespace {

// The order must match that of the families in Ease, and Form that of the forms within a family.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

constexpr int kForms = 3;
/// Overshoots by a tenth.
constexpr float kBackPull = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

/// A dropped ball seen backwards: arcs of one gravity, each twice as long as the last, ending at the top of the fourth.
float BounceIn(float time) {
    constexpr float kFirstArc = 1 / 11.f;
    constexpr float kGravity = 1 / (16 * kFirstArc * kFirstArc);
    float arc = kFirstArc;
    // At time 1 the arcs 1/11, 2/11 and 4/11 are taken off, leaving 4/11 in an arc of 8/11: its
    // middle, where the height is exactly 1.
    for (; time > arc; arc *= 2) time -= arc;
    return kGravity * time * (arc - time);
}

float EaseIn(Family family, float time) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(time * kPi / 2);
        case Family::Quad: return time * time;
        case Family::Cubic: return time * time * time;
        case Family::Quart: return time * time * time * time;
        case Family::Quint: return time * time * time * time * time;
        case Family::Expo: return std::exp2(10 * (time - 1));
        case Family::Circ: return 1 - std::sqrt(1 - time * time);
        case Family::Elastic: return std::exp2(10 * (time - 1)) * std::cos((time - 1) * 2 * kPi / kElasticPeriod);
        // Negative while `time` is below about 0.63, which is the pull backwards.
        case Family::Back: return time * time * ((kBackPull + 1) * time - kBackPull);
        case Family::Bounce: return BounceIn(time);
    }
    return time;
}

}  // namespace

float Evaluate(Ease ease, float time) {
    // The ends are answered here because some curves miss them: Expo would give 2^-10 at 0.
    if (ease == Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
    // OutQuad has index 4: 4 / 3 is 1, Quad, and 4 % 3 is 1, Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kForms);
    const auto form = static_cast<Form>(index % kForms);
    if (form == Form::In) return EaseIn(family, time);
    if (form == Form::Out) return 1 - EaseIn(family, 1 - time);
    // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return time < 0.5f ? EaseIn(family, 2 * time) / 2 : 1 - EaseIn(family, 2 - 2 * time) / 2;
}

}  // namespace zarv
