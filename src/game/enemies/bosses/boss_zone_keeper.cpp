/*
 * While the player touches the trigger, the zone follows whether a BossController is found among
 * this object's children.
 */
#include "game/enemies/bosses/boss_zone_keeper.h"

#include "engine/physics/collider.h"
#include "game/enemies/bosses/boss_controller.h"

namespace zarv {

void BossZoneKeeper::OnTriggerStay(Collider& other) {
    if (!zoneManager || other.GetObject().Tag() != "Player") return;
    zoneManager->ChangeZone(FindInChildren<BossController>() ? ZoneTypes::Boss : ZoneTypes::Default);
}

}  // namespace zarv
