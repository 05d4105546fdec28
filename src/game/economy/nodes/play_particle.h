/*
 * Plays a prefab's effect at the target point when the action runs. Only the position is passed
 * on, so turning or scaling the point makes no difference, unlike the rotation in `COPlayVFX`.
 */
#pragma once

#include "game/composite/scene/composite_object.h"
#include "game/economy/effects/vfx_manager.h"

namespace zarv {

/// Plays a pooled effect at a point.
class PlayParticle : public InstantAction {
public:
    void Describe(Fields& fields) override {
        InstantAction::Describe(fields);
        fields("particlePrefab", particlePrefab)("targetPoint", targetPoint);
    }

private:
    void Perform() override { VFXManager::PlayEffectWithPrefab(particlePrefab, targetPoint->Position()); }

    Template particlePrefab;
    Ref<Transform> targetPoint;
};

}  // namespace zarv
