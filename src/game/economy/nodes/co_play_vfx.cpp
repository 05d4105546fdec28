/*
 * Starts a named effect with the target's position and rotation, and rescales it only if the given
 * scale is longer than a tiny tolerance.
 */
#include "game/economy/nodes/co_play_vfx.h"

#include "game/economy/effects/vfx_manager.h"

namespace zarv::inline Kesra::inline COComposite {

void COPlayVFX::Perform() {
    constexpr float kSmallestScale = 1e-5f;
    ParticleSystem& effect = VFXManager::PlayEffectWithName(vfxName, target->Position() + offset, target->Rotation());
    if (glm::length(scale) >= kSmallestScale) effect.GetTransform().SetLocalScale(scale);
}

}  // namespace zarv::inline Kesra::inline COComposite
