/*
 * Finds what the claws can strike. A trigger entry or the end of a cooldown leads to one look into
 * the box, which rebuilds the lists of enemies and puzzle parts and raises an event if either
 * holds something. Enemies must also pass a shared test of kind, sea and stomach, while puzzle
 * parts need no such test.
 */
#include "game/player/claws/crab_claws_enemy_detector.h"

#include "engine/physics/physics.h"
#include "game/app/remote/remote_manager.h"
#include "game/player/claws/crab_claws_attack_cooldown.h"
#include "game/player/claws/crab_claws_hits.h"
#include "game/player/interaction/tentacle_type_radius.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {

namespace {

bool IsGhostFish(EnemyType type) {
    return type == EnemyType::GhostFishAttack || type == EnemyType::GhostFishRun || type == EnemyType::GhostRiderFish;
}

}  // namespace

/// The kind's catch flags play no part: only the sea, the kind and the stomach do.
bool CrabClawsEnemyDetector::IsValidForDetection(const IClawsTarget& enemy) {
    const std::optional<ClawsTargetKind> kind = enemy.ClawsKind();
    // An enemy without a configuration is refused here, before its kind is read below.
    if (!kind) return false;
    if (IsGhostFish(kind->type) && !TentacleTypeRadius::HasUpgrade(TentacleType::GhostTentacle)) return false;
    // With the remote switch off, only enemies of the deep sea pass; with it on, the area does not
    // matter.
    if (!RemoteManager::GetCrabClawsAttackCoralSea() && kind->area != EnemyArea::DeepSea) return false;
    // A full stomach refuses every enemy, whatever its kind.
    return kind->type != EnemyType::Crab && !kind->isFlying && !CapacityManager::IsFullCapacity();
}

void CrabClawsEnemyDetector::Describe(Fields& fields) {
    fields("cooldown", cooldown)("detectCollider", detectCollider)("enemyLayer", enemyLayer);
}

void CrabClawsEnemyDetector::OnTriggerEnter(Collider& /*other*/) {
    DetectEnemies();
}

void CrabClawsEnemyDetector::OnDestroy() {
    if (cooldown) cooldown->OnCooldownComplete.Remove(this, &CrabClawsEnemyDetector::DetectEnemies);
}

void CrabClawsEnemyDetector::SetActiveness(bool active) {
    // The flag is set first because switching off raises the event, and a listener that calls for
    // a detection then has to find the detector inactive.
    isActive = active;
    SwitchClawDetector(*this, cooldown.Get(), active, detectedEnemies);
}

void CrabClawsEnemyDetector::DetectEnemies() {
    // The flag is needed because trigger entries do not depend on the cooldown subscription and
    // can still arrive while the detector is off.
    if (!isActive || !detectCollider) return;
    detectedEnemies.clear();
    detectedPQuestItems.clear();
    for (const Ref<Collider>& collider : OverlapClawBox(*detectCollider, enemyLayer, hits)) {
        // An enemy may sit above its collider, so the parents are searched, whereas a puzzle part
        // is looked for on the collider itself. A collider whose enemy is refused is still tried
        // as a puzzle part.
        const Ref<IClawsTarget> enemy = collider->FindInParents<IClawsTarget>();
        if (enemy && enemy->IsActive() && IsValidForDetection(*enemy)) {
            AddOnce(detectedEnemies, enemy);
        } else if (const Ref<IBreakableQuestItem> part = collider->Find<IBreakableQuestItem>()) {
            AddOnce(detectedPQuestItems, part);
        }
    }
    // A look that finds nothing raises no event, yet it has already emptied both lists.
    if (HasDetectEnemy()) OnDetectUpdated.Invoke();
}

}  // namespace zarv
