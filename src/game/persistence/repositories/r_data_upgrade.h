#pragma once

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv::inline GAME::inline DAL {

/// The levels of the creature's upgrades.
class RDataUpgrade : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    int GetUpgradeLevel(UpgradeType type);
    void SetUpgradeLevel(UpgradeType type, int level);
    /// Whether the control panels' reward has been applied.
    bool GetMarketUpgradesImplemented();
    void SetMarketUpgradesImplemented(bool isImplemented);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
