#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/mainquest/teleport/teleporter_base.h"

namespace zarv {

/// A teleport building: its dome swallows the traveller and, at the other end, lets it out again.
class BuildingTeleporter : public TeleporterBase {
public:
    void Describe(Fields& fields) override;

    Task<> OnComingFromTeleport(Ref<TeleportableBase> traveller) override;
    Task<> OnGoingToTeleport(Ref<TeleportableBase> traveller) override;

private:
    Task<> HideParticleLater();
    Tween Blend(float from, float to);

    Ref<MeshRenderer> skinnedMesh;
    float blenshapeFillDuration = 1;
    float waitBeforeComingAnimation = 0.125f;
    float waitAfterGoingAnimation = 0.125f;
    Ref<Object> particleToPlay;
};

/// The doorway of a teleport building.
class BuildingTeleporterTrigger : public TeleporterTriggerBase {};

}  // namespace zarv
