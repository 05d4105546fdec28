#pragma once

#include "game/economy/upgrades/upgrade_manager.h"

namespace zarv {

/// Reports each upgrade of the creature.
class UpgradeRAnalytics : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("sendUpgradeData", sendUpgradeData); }
    void Construct(UpgradeManager& upgradeManager);

private:
    void Report(UpgradeType type);

    bool sendUpgradeData = true;
};

}  // namespace zarv
