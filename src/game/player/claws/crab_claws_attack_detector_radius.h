#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

class CrabClawsController;

/// Stretches the claws' boxes with the catching radius, and shows their reach on the ground while the tentacles
/// attack. Both boxes reach from the claws' origin to 2a in front of it, where a = radius × 1.2 / 3.
class CrabClawsAttackDetectorRadius : public RBehaviour {
public:
    static constexpr float c_BaseScale = 1.2f;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr float kRadiusShare = 3;

    void OnStatUpdated(StatName stat);
    void OnTentacleAttackStart();
    void OnTentacleAttackStop();
    void ShowRadius(bool shown);
    static void Stretch(BoxCollider& box, float reach);

    Ref<BoxCollider> attackCollider;
    Ref<BoxCollider> detectorCollider;
    Ref<SpriteRenderer> radiusSprite;
    Ref<CrabClawsController> crabClawsController;
};

}  // namespace zarv
