#pragma once

#include "game/app/zones/zone_changers.h"

namespace zarv {

/// Goes beside an arena's zone changer, which knows only of entering and leaving. While the player stays inside, this
/// ends the boss zone when the boss below it falls, and begins it again when the boss is back.
class BossZoneKeeper : public BaseZoneChanger {
public:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace zarv
