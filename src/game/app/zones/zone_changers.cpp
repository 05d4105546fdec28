#include "game/app/zones/zone_changers.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace zarv {

namespace {

bool IsPlayer(const Collider& collider) {
    return collider.GetObject().Tag() == "Player";
}

}  // namespace

void TriggerColliderZoneChanger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // Inside, whether or not the zone begins now: a keeper beside it may begin it later.
    holdsPlayer = true;
    if (spawnerTimer && spawnerTimer->ActiveEnemyCount() == 0) return;
    zoneManager->ChangeZone(zoneTypes);
}

void TriggerColliderZoneChanger::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    holdsPlayer = false;
    zoneManager->ChangeZone(ZoneTypes::Default);
}

}  // namespace zarv
