#pragma once

#include "engine/core/math.h"
#include "game/persistence/repositories/migrating_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// Where the creature was at the last save.
class RDataPlayer : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    Vec3 GetPlayerLastPosition();
    void SetPlayerLastPosition(float x, float y, float z);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
