#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/framework/r_behaviour.h"
#include "game/player/claws/claws_targets.h"

namespace zarv {

class CrabClawsAttackCooldown;

/// Looks into the box in front of the claws when something enters its trigger and when a cooldown ends; it never
/// polls. At most five colliders are considered at a time.
class CrabClawsEnemyDetector : public RBehaviour {
public:
    static constexpr int kMaxHits = 5;

    /// Whether the claws may strike that enemy at all. The skills hold their own boxes to it too.
    static bool IsValidForDetection(const IClawsTarget& enemy);

    /// Raised by a detection that found something, and when the detector is switched off.
    Event<> OnDetectUpdated;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

    /// Switching on does not detect; switching off forgets the enemies, not the puzzle parts.
    void SetActiveness(bool active);
    void DetectEnemies();
    bool HasDetectEnemy() const { return !detectedEnemies.empty() || !detectedPQuestItems.empty(); }
    const std::vector<Ref<IClawsTarget>>& DetectedEnemies() const { return detectedEnemies; }

private:
    Ref<CrabClawsAttackCooldown> cooldown;
    Ref<Collider> detectCollider;
    LayerMask enemyLayer = LayerMask::All();

    bool isActive = false;
    std::vector<Ref<IClawsTarget>> detectedEnemies;
    std::vector<Ref<IBreakableQuestItem>> detectedPQuestItems;
    std::array<Ref<Collider>, kMaxHits> hits;
};

}  // namespace zarv
