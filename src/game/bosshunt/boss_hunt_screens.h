#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bosshunt/boss_hunt_controller.h"
#include "game/buildings/frame/upgrade_building_screens.h"
#include "game/economy/panel/upgrade_currency_bar.h"
#include "game/economy/panel/upgrade_row_list.h"

namespace zarv {

/// The currencies that the next levels cost, with what the player has of each.
class BossHuntUICurrencyLayout : public UpgradeCurrencyBar<BossHuntLocalData> {};

/// Who the boss is, and what the hunt asks.
class BossHuntUIInfoLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("huntIcon", huntIcon)("huntTitle", huntTitle)("huntGoalInfo", huntGoalInfo);
    }

    void Initialise(BossHuntLocalData& data) { _localData = &data; }
    void InitialiseLayout();
    void UpdateLayout() {}

private:
    Ref<Image> huntIcon;
    Ref<Text> huntTitle;
    Ref<Text> huntGoalInfo;
    BossHuntLocalData* _localData = nullptr;
};

/// One upgrade on the screen: what it takes off the boss now and at the next level, and the price of that level.
class BossHuntUIUpgradeElement : public RBehaviour {
public:
    using LayoutUpgrade = UpgradeRowFace;
    using LayoutCost = UpgradeRowPrice;

    void Describe(Fields& fields) override { fields("upgradeType", upgradeType)("upgrade", upgrade)("cost", cost); }

    void Initialise(BossHuntLocalData& data);
    void InitialiseLayout();
    void UpdateLayout();
    /// False at the last level, where nothing is for sale.
    bool IsPurchaseAvailable() const;
    /// Empty at the last level.
    std::vector<CurrencyType> CurrentPurchaseCurrencies() const;
    void OnPurchase();

    BossHuntUpgradeTypes UpgradeType() const { return upgradeType; }

private:
    int Level() const { return _localData->GetUpgradeLevel(upgradeType); }
    bool IsMaxed() const;
    /// The price of the next level.
    const std::vector<CurrencyAmount>& Price() const;
    void UpdateDescription();
    void UpdateCost();

    BossHuntUpgradeTypes upgradeType{};
    LayoutUpgrade upgrade;
    LayoutCost cost;
    BossHuntLocalData* _localData = nullptr;
    const BossHuntUpgradeConfigs* _upgradeConfigs = nullptr;
};

class BossHuntUIUpgradeLayout : public UpgradeRowList<BossHuntUIUpgradeElement> {};

/// The panel over the building: the boss of the hunt, and a button to its screen that glows while an upgrade can be
/// bought.
class BossHuntCanvasWorld : public UpgradeBuildingCanvasWorld<BossHuntLocalData> {
public:
    void Describe(Fields& fields) override;
    void InitialiseCanvas() override;

private:
    Ref<Image> huntIcon;
    Ref<Text> huntTitle;
};

/// The hunt's screen, where its upgrades are bought.
class BossHuntCanvasSpace : public BaseCanvas {
public:
    void Describe(Fields& fields) override;

    void Initialise(BossHuntLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void Dispose();

    BossHuntUIUpgradeLayout* UpgradeLayout() const { return upgradeLayout.Get(); }

private:
    void OnExit() { SetView(false, true); }

    Ref<BossHuntUICurrencyLayout> currencyLayout;
    Ref<BossHuntUIInfoLayout> infoLayout;
    Ref<BossHuntUIUpgradeLayout> upgradeLayout;
    Ref<Text> header;
    Ref<Button> exitButton;
    BossHuntLocalData* _localData = nullptr;
};

class BossHuntHUD : public UpgradeBuildingHUD<BossHuntLocalData, BossHuntCanvasWorld, BossHuntCanvasSpace>,
                    public IBossHuntInitializable {
public:
    void Initialise(BossHuntLocalData& localData) override { UpgradeBuildingHUD::Initialise(localData); }
};

}  // namespace zarv
