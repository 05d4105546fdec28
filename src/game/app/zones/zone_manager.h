#pragma once

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/zone_types.h"

namespace zarv {

struct ZoneBus {
    static inline Event<ZoneTypes> OnZoneChange;
};

class IZoneManager {
public:
    virtual ZoneTypes CurrentZone() const = 0;
    /// Announces the zone on the bus, unless it is the current one.
    virtual void ChangeZone(ZoneTypes zone) = 0;

protected:
    virtual ~IZoneManager() = default;
};

/// Keeps the kind of area that the player is in, and announces it again whenever the game is set running.
class ZoneManager : public RBehaviour, public IZoneManager {
public:
    void OnEnable() override;
    void OnDisable() override;

    ZoneTypes CurrentZone() const override { return currentZone; }
    void ChangeZone(ZoneTypes zone) override;

private:
    void Announce() { ZoneBus::OnZoneChange.Invoke(currentZone); }

    ZoneTypes currentZone = ZoneTypes::Default;
};

}  // namespace zarv
