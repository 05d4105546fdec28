/*
 * Looks into the claws' box for a breakable puzzle part and raises an event when it finds one. It
 * shares its switching on and off with the enemy detector through `SwitchClawDetector`, but keeps
 * its own list and applies no test of kind or stomach.
 */
#include "game/player/claws/crab_claws_puzzle_detector.h"

#include "game/player/claws/crab_claws_attack_cooldown.h"
#include "game/player/claws/crab_claws_hits.h"

namespace zarv {

void CrabClawsPuzzleDetector::Describe(Fields& fields) {
    fields("cooldown", cooldown)("detectCollider", _detectCollider)("enemyLayer", _enemyLayer);
}

void CrabClawsPuzzleDetector::OnDestroy() {
    if (cooldown) cooldown->OnCooldownComplete.Remove(this, &CrabClawsPuzzleDetector::DetectEnemies);
}

void CrabClawsPuzzleDetector::SetActiveness(bool active) {
    _isActive = active;
    SwitchClawDetector(*this, cooldown.Get(), active, _detectedEnemies);
}

void CrabClawsPuzzleDetector::DetectEnemies() {
    if (!_isActive || !_detectCollider) return;
    _detectedEnemies.clear();
    _hits = {};
    // The one slot goes to the nearest collider on the layers, so the list stays empty when that
    // collider carries no breakable part.
    for (const Ref<Collider>& collider : OverlapClawBox(*_detectCollider, _enemyLayer, _hits)) {
        if (const Ref<IBreakableQuestItem> bottle = collider->Find<IBreakableQuestItem>())
            AddOnce(_detectedEnemies, bottle);
    }
    if (HasDetectEnemy()) OnDetectUpdated.Invoke();
}

}  // namespace zarv
