/*
 * Collects the tail animators below the body once, then copies the configured motion onto each of
 * them at every tick while active. Initialise must come before the first active tick, which reads
 * localData.
 */
#include "game/player/graphics/player_tail_animators.h"

namespace zarv {

void PlayerTailAnimators::Initialise(PlayerLocalData& data) {
    localData = data;
    ResetAnimatorsList();
}

void PlayerTailAnimators::ResetAnimatorsList() {
    const std::vector<TailAnimator*> found = body->FindAllInChildren<TailAnimator>();
    // Replaces the old list, so tails added or removed later need another call.
    tailAnimators.assign(found.begin(), found.end());
}

void PlayerTailAnimators::Tick() {
    if (isActive) UpdateConfigs();
}

void PlayerTailAnimators::UpdateConfigs() {
    const TailMotion& motion = *localData->configs->tailAnimatorConfigs;
    for (const Ref<TailAnimator>& tail : tailAnimators) tail->motion = motion;
}

}  // namespace zarv
