#pragma once

#include "game/app/zones/zone_manager.h"
#include "game/composite/scene/composite_object.h"

namespace zarv {

/// Changes the zone, and with it the music and the HUD, from a scripted sequence.
class CompositeZoneChanger : public InstantAction {
public:
    void Construct(IZoneManager& manager) { zoneManager = manager; }
    void Describe(Fields& fields) override {
        InstantAction::Describe(fields);
        fields("zoneTypes", zoneTypes);
    }

private:
    void Perform() override { zoneManager->ChangeZone(zoneTypes); }

    ZoneTypes zoneTypes = ZoneTypes::None;
    Ref<IZoneManager> zoneManager;
};

}  // namespace zarv
