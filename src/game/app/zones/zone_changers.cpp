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
    if (spawnerTimer && spawnerTimer->ActiveEnemyCount() == 0) return;
    if (IsPlayer(other)) zoneManager->ChangeZone(zoneTypes);
}

void TriggerColliderZoneChanger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) zoneManager->ChangeZone(ZoneTypes::Default);
}

}  // namespace zarv
