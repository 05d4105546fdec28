#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/upgrade_building_screens.h"
#include "game/companions/building/rizid_building.h"
#include "game/economy/panel/upgrade_currency_bar.h"
#include "game/economy/panel/upgrade_row_list.h"

namespace zarv {

/// The currencies that the open prices need, with what the player has of each.
class RizidBuildingUICurrencyLayout : public UpgradeCurrencyBar<RizidBuildingLocalData> {};

/// One upgrade line on the screen: its value now and at the next level, and the price of that level.
class RizidBuildingUIUpgradeElement : public RBehaviour {
public:
    using LayoutUpgrade = UpgradeRowFace;
    using LayoutCost = UpgradeRowPrice;

    void Describe(Fields& fields) override { fields("upgradeType", upgradeType)("upgrade", upgrade)("cost", cost); }
    void OnDestroy() override;

    void Initialise(RizidBuildingLocalData& data);
    void InitialiseLayout();
    void UpdateLayout();
    void UpdateDescription();
    void UpdateCost();

    bool IsMaxLevelReached() const;
    /// Not maxed, and the wallet holds the whole price of the next level.
    bool IsPurchaseAvailable() const;
    /// Empty at the maximum.
    std::vector<CurrencyType> CurrentPurchaseCurrencies() const;
    /// Buys the next level, or offers the missing currencies when the wallet lacks them.
    void OnPurchase();

    /// "#RRGGBBAA".
    static std::string GetColorHex(Color color);
    RizidBuildingUpgradeTypes UpgradeType() const { return upgradeType; }

private:
    int Level() const { return _localData->GetUpgradeLevel(upgradeType); }
    std::string ValueText(float value) const;
    void IncrementUpgradeLevel(int level);
    void UpgradeEvent(double difference) const;

    RizidBuildingUpgradeTypes upgradeType{};
    LayoutUpgrade upgrade;
    LayoutCost cost;
    RizidBuildingLocalData* _localData = nullptr;
    const RizidBuildingUpgradeConfigs* _upgradeConfigs = nullptr;
};

class RizidBuildingUIUpgradeLayout : public UpgradeRowList<RizidBuildingUIUpgradeElement> {};

/// The button over the building, with a hint while something can be bought.
class RizidBuildingCanvasWorld : public UpgradeBuildingCanvasWorld<RizidBuildingLocalData> {
public:
    void Describe(Fields& fields) override;
    void InitialiseCanvas() override;

private:
    Ref<Image> icon;
    Ref<Text> title;
};

/// The building's screen, where Rizid's upgrades are bought.
class RizidBuildingCanvasSpace : public BaseCanvas {
public:
    void Describe(Fields& fields) override;

    void Initialise(RizidBuildingLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void Dispose();

    RizidBuildingUIUpgradeLayout* UpgradeLayout() const { return upgradeLayout.Get(); }

private:
    void OnExitClick() { SetView(false, true); }

    Ref<RizidBuildingUICurrencyLayout> currencyLayout;
    Ref<RizidBuildingUIUpgradeLayout> upgradeLayout;
    Ref<Text> title;
    Ref<Button> exitButton;
    RizidBuildingLocalData* _localData = nullptr;
};

class RizidBuildingHUD
    : public UpgradeBuildingHUD<RizidBuildingLocalData, RizidBuildingCanvasWorld, RizidBuildingCanvasSpace> {};

/// Rizid's cooldown, shown while it rests.
class RizidBuildingUITimer : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("summonCooldownText", summonCooldownText); }
    void OnCreate() override;
    void OnDestroy() override;

    void HandleRizidStateUpdated(RizidStates state, const std::string& text);

private:
    /// The den's sign shows the rest that is left.
    void UpdateForCooldownState(const std::string& text);
    /// Out or waiting, Rizid has no rest to show.
    void UpdateForAvailableState();
    void SetSummonCooldownTextVisibility(bool visible, const std::string& text);

    Ref<Text> summonCooldownText;
};

}  // namespace zarv
