/*
 * Lets a doorway start a teleport: the trigger finds a traveller, RequestTeleportation checks that
 * the building is free, paired and rested, and the traveller's own Teleport does the moving.
 */
#include "game/mainquest/teleport/teleporter_base.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace zarv {

void TeleporterBase::Describe(Fields& fields) {
    fields("target", target)("teleportPoint", teleportPoint)("enterencePoint", enterencePoint);
}

bool TeleporterBase::RequestTeleportation(Ref<TeleportableBase> traveller) {
    if (state == TeleporterState::InUse || !target) return false;
    if (Time::Now(Clock::Scaled) - lastUseTime < kCooldownSeconds) return false;
    Run(Teleport(traveller));
    return true;
}

Task<> TeleporterBase::Teleport(Ref<TeleportableBase> traveller) {
    lastUseTime = Time::Now(Clock::Scaled);
    // The target rests too, so a trip begun at 100 seconds keeps its doorway from sending the
    // arrival back before 105.
    target->lastUseTime = lastUseTime;
    state = TeleporterState::InUse;
    co_await traveller->Teleport(this, target);
    state = TeleporterState::Available;
}

void TeleporterTriggerBase::OnTriggerEnter(Collider& other) {
    if (auto* traveller = other.GetObject().Find<TeleportableBase>()) teleporter->RequestTeleportation(traveller);
}

}  // namespace zarv
