#pragma once

#include "game/app/bridges/spawner_roles.h"
#include "game/app/zones/zone_manager.h"

namespace zarv {

class BaseZoneChanger : public RBehaviour {
public:
    void Construct(IZoneManager& manager) { zoneManager = manager; }

protected:
    Ref<IZoneManager> zoneManager;
};

/// A trigger volume that sets its zone as the player enters, and the default zone as the player leaves.
class TriggerColliderZoneChanger : public BaseZoneChanger {
public:
    void Describe(Fields& fields) override { fields("zoneTypes", zoneTypes)("spawnerTimer", spawnerTimer); }
    void OnDisable() override { holdsPlayer = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Whether the player is inside this volume: of two zones of one kind, the one that the player is in.
    bool HoldsPlayer() const { return holdsPlayer; }

private:
    bool holdsPlayer = false;
    ZoneTypes zoneTypes = ZoneTypes::None;
    /// When set, entering counts only while this spawner has enemies.
    Ref<IEnemyCounter> spawnerTimer;
};

}  // namespace zarv
