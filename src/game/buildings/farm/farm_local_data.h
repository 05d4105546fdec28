#pragma once

#include "game/buildings/farm/farm_configs.h"
#include "game/buildings/frame/base_camera.h"
#include "game/buildings/frame/base_interaction.h"

namespace zarv {

class FarmGraphic;
class FarmHUD;
class FarmUIUpgradeHelper;

/// What the parts of one farm share. Its controller owns it, and all of them live and die with the controller's object.
struct FarmLocalData {
    Asset<FarmConfigs> configs;
    Ref<FarmHUD> hud;
    Ref<BaseCamera> camera;
    Ref<FarmGraphic> graphic;
    Ref<BaseInteraction> interaction;
    Ref<FarmUIUpgradeHelper> incomeHelper;
    Ref<FarmUIUpgradeHelper> capacityHelper;

    FarmDetails details;
    /// Whether the farm produces.
    bool isActive = false;
    /// By the table alone, before the stat and the time factor.
    float incomePerSecond = 0;

    /// The panels raise these, and have taken the price by then.
    Event<> OnCollect;
    Event<> OnUpgrade;
    Event<> OnLevelUp;
    Event<> OnWorldButtonClick;

    /// With the farm's income stat; 0 while it does not produce.
    float IncomePerSecond() const;
    int CurrentUpgradeCount() const { return details.upgradeIncomeLevel + details.upgradeCapacityLevel; }
    /// How full the store is, from 0 to 1.
    float Fullness() const;
    /// "collected/capacity"
    std::string StoreText(int decimals) const;
    void Describe(Fields& fields);
};

}  // namespace zarv
