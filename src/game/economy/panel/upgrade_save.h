#pragma once

#include <map>

#include "game/framework/r_behaviour.h"

namespace zarv {

/// The saved state of one panel.
template <class TUpgradeType>
struct UpgradeSaveData {
    int Level = 0;
    /// An item without an entry is at level 0.
    std::map<TUpgradeType, int> Upgrades;

    void SetUpgradeLevel(TUpgradeType type, int level) { Upgrades[type] = level; }
};

/// Holds a panel's state. Where that is kept between runs is for the deriving class to say.
template <class TUpgradeType>
class UpgradeSave : public RBehaviour {
public:
    void LoadData() { upgradeSaveData = OnLoadData(); }
    void SaveData() { OnSaveData(upgradeSaveData); }

protected:
    virtual UpgradeSaveData<TUpgradeType> OnLoadData() = 0;
    virtual void OnSaveData(const UpgradeSaveData<TUpgradeType>& data) = 0;

    UpgradeSaveData<TUpgradeType> upgradeSaveData;
};

}  // namespace zarv
