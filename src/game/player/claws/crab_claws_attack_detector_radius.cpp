/*
 * Turns the catching radius into the length of the claws' two boxes and the scale of their ground
 * sprite, once at creation if stats exist and again at each update of that stat. Separately, the
 * start and stop of a tentacle attack show and hide the sprite, provided the controller is running
 * and the remote record allows it.
 */
#include "game/player/claws/crab_claws_attack_detector_radius.h"

#include "game/app/events/player_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/player/claws/crab_claws_controller.h"
#include "game/player/stat_value.h"

namespace zarv {

void CrabClawsAttackDetectorRadius::Describe(Fields& fields) {
    fields("attackCollider", attackCollider)("detectorCollider", detectorCollider)("radiusSprite", radiusSprite)(
        "crabClawsController", crabClawsController);
}

void CrabClawsAttackDetectorRadius::OnCreate() {
    if (!crabClawsController) crabClawsController = FindInParents<CrabClawsController>();
    EventManager::Upgrade::OnStatUpdated.Add(this, &CrabClawsAttackDetectorRadius::OnStatUpdated);
    EventManager::Player::OnTentacleAttackStart.Add(this, &CrabClawsAttackDetectorRadius::OnTentacleAttackStart);
    EventManager::Player::OnTentacleAttackStop.Add(this, &CrabClawsAttackDetectorRadius::OnTentacleAttackStop);
    // The stats may have been loaded before this object subscribed. With none loaded yet, the
    // boxes keep their authored size until the first update.
    if (StatManager::GetStatsCount() > 0) OnStatUpdated(StatName::CatchingRadius);
}

void CrabClawsAttackDetectorRadius::OnDestroy() {
    EventManager::Upgrade::OnStatUpdated.Remove(this, &CrabClawsAttackDetectorRadius::OnStatUpdated);
    EventManager::Player::OnTentacleAttackStart.Remove(this, &CrabClawsAttackDetectorRadius::OnTentacleAttackStart);
    EventManager::Player::OnTentacleAttackStop.Remove(this, &CrabClawsAttackDetectorRadius::OnTentacleAttackStop);
}

void CrabClawsAttackDetectorRadius::OnStatUpdated(StatName stat) {
    if (stat != StatName::CatchingRadius) return;
    // A radius of 10 gives 10 × 1.2 / 3 = 4, so the sprite is scaled to 4 and each box becomes 8
    // long.
    const float reach = static_cast<float>(StatValue(StatName::CatchingRadius)) * c_BaseScale / kRadiusShare;
    if (radiusSprite) radiusSprite->GetTransform().SetLocalScale(Vec3(reach));
    if (attackCollider) Stretch(*attackCollider, reach);
    if (detectorCollider) Stretch(*detectorCollider, reach);
}

void CrabClawsAttackDetectorRadius::Stretch(BoxCollider& box, float reach) {
    Vec3 size = box.Size();
    Vec3 center = box.Center();
    // Size and centre have to change together: a length of 8 centred at 4 spans 0 to 8, which
    // keeps the near face at the origin. Width and height stay as authored.
    size.z = 2 * reach;
    center.z = reach;
    box.SetSize(size);
    box.SetCenter(center);
}

void CrabClawsAttackDetectorRadius::OnTentacleAttackStart() {
    ShowRadius(true);
}

void CrabClawsAttackDetectorRadius::OnTentacleAttackStop() {
    ShowRadius(false);
}

/// The controller has read the remote record by the time it runs, which may be after this object was made.
void CrabClawsAttackDetectorRadius::ShowRadius(bool shown) {
    // Until the claws run, the sprite keeps whatever visibility it had.
    if (!crabClawsController || !radiusSprite) return;
    if (crabClawsController->OnRunning() && crabClawsController->IsRadiusSpriteActiveInRemote())
        radiusSprite->SetEnabled(shown);
}

}  // namespace zarv
