#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/framework/r_behaviour.h"
#include "game/player/claws/claws_targets.h"

namespace zarv {

class CrabClawsAttackCooldown;

/// Looks for the puzzles' bottles in the box in front of the claws, when something enters its trigger and when a
/// cooldown ends. It takes one at a time.
class CrabClawsPuzzleDetector : public RBehaviour, public ICrabClawsPuzzleDetector {
public:
    /// Raised by a detection that found a bottle, and when the detector is switched off.
    Event<> OnDetectUpdated;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& /*other*/) override { DetectEnemies(); }
    void OnDestroy() override;

    void SetActiveness(bool active) override;
    void DetectEnemies();
    bool HasDetectEnemy() const { return !_detectedEnemies.empty(); }

private:
    Ref<CrabClawsAttackCooldown> cooldown;
    Ref<Collider> _detectCollider;
    LayerMask _enemyLayer = LayerMask::All();
    bool _isActive = false;
    std::vector<Ref<IBreakableQuestItem>> _detectedEnemies;
    std::array<Ref<Collider>, 1> _hits;
};

}  // namespace zarv
