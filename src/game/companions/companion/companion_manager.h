#pragma once

#include <memory>
#include <optional>

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_companion.h"

namespace zarv {

/// The gateway to the companions' saved records and to the upgrades bought at the companion's building.
class CompanionManager : public RBehaviour {
public:
    void Construct(RDataCompanion& companionData);

    /// None for a companion that the store does not know, and before the store is there.
    static std::optional<RizidData> GetData(Companions companion);
    static void SetData(Companions companion, const RizidData& data);
    static std::shared_ptr<RizidBuildingData> GetBuildingData(Companions companion);
    static void SetBuildingData(Companions companion, const RizidBuildingData& data);

    /// The value bought of that upgrade of Rizid's building; 0 when nothing of it is saved.
    static double GetRizidStats(RizidBuildingUpgradeTypes type);
    /// The level bought of that upgrade; 1 when nothing of it is saved.
    static int GetRizidStatLevel(RizidBuildingUpgradeTypes type);

private:
    static inline Static<Ref<RDataCompanion>> _companionData;
};

}  // namespace zarv
