/*
 * Builds a row of offsets for a punch or a shake and reads it back by progress. Both builders add
 * one turn fewer than there are swings and then a closing zero, so with the zero already in
 * `turns` there are as many legs as swings.
 */
#include "engine/tween/oscillation.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"

namespace zarv {
namespace {

constexpr int kMaxSwings = 10'000;

int SwingCount(float seconds, int vibrato) {
    // Half a second at vibrato 10 gives 5 swings. At least 2 are needed for one turn away from
    // zero.
    return std::clamp(Saturate<int>(seconds * static_cast<float>(vibrato)), 2, kMaxSwings);
}

float Remaining(int swing, int swings) {
    return 1 - static_cast<float>(swing) / static_cast<float>(swings);
}

}  // namespace

Oscillation Oscillation::Punch(Vec3 punch, float seconds, int vibrato, float elasticity) {
    Oscillation oscillation;
    const int swings = SwingCount(seconds, vibrato);
    for (int swing = 0; swing < swings - 1; ++swing) {
        // Odd swings go to the opposite side, scaled by elasticity; at 0 they only return to the
        // middle.
        const float side = swing % 2 == 0 ? 1 : -Clamp01(elasticity);
        oscillation.turns.push_back(punch * side * Remaining(swing, swings));
    }
    oscillation.turns.emplace_back(0);
    return oscillation;
}

Oscillation Oscillation::Shake(Vec3 strength, float seconds, const ShakeOptions& options) {
    // One draw from the game's source, so that retuning a shake leaves the rest of a seeded game as it was.
    RandomStream random(Random::Stream().Next());
    // 1 for an axis that has strength and 0 for one without, so the direction is normalized within
    // the shaken axes alone.
    const Vec3 axes = glm::abs(glm::sign(strength));
    Vec3 direction = random.OnUnitSphere();

    Oscillation oscillation;
    const int swings = SwingCount(seconds, options.vibrato);
    for (int swing = 0; swing < swings - 1; ++swing) {
        const float fade = options.fadeOut ? Remaining(swing, swings) : 1;
        oscillation.turns.push_back(Normalized(direction * axes) * strength * fade);
        const float stray = random.Range(-options.randomness, options.randomness);
        // Turns back through the middle, strayed by a random angle about a random axis.
        direction = AngleAxis(stray, random.OnUnitSphere()) * -direction;
    }
    oscillation.turns.emplace_back(0);
    return oscillation;
}

Vec3 Oscillation::At(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(turns.size() - 1);
    // At progress 1 with 6 turns `place` is 5; holding the index to 4 leaves a next turn to blend
    // towards, and the share of 1 lands on it.
    const std::size_t turn = std::min(Saturate<std::size_t>(place), turns.size() - 2);
    return Lerp(turns[turn], turns[turn + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(turn)));
}

}  // namespace zarv
