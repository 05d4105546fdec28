#pragma once

#include <set>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bosshunt/boss_hunt_controller.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"
#include "game/economy/currency_ui/ui_currency_body.h"
#include "game/economy/currency_ui/ui_currency_element.h"

namespace zarv {

/// The currencies that the next levels cost, with what the player has of each.
class BossHuntUICurrencyLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("currencyBody", currencyBody); }

    void Initialise(BossHuntLocalData& data) { localData = &data; }
    void InitialiseLayout() { UpdateLayout(); }
    void UpdateLayout() {
        CheckCurrencies();
        UpdateCurrencyUI();
    }
    void CheckCurrencies();
    void UpdateCurrencyUI();

private:
    Ref<UICurrencyBody> currencyBody;
    std::vector<CurrencyType> neededCurrencies;
    BossHuntLocalData* localData = nullptr;
};

/// Who the boss is, and what the hunt asks.
class BossHuntUIInfoLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("huntIcon", huntIcon)("huntTitle", huntTitle)("huntGoalInfo", huntGoalInfo);
    }

    void Initialise(BossHuntLocalData& data) { localData = &data; }
    void InitialiseLayout();
    void UpdateLayout() {}

private:
    Ref<Image> huntIcon;
    Ref<Text> huntTitle;
    Ref<Text> huntGoalInfo;
    BossHuntLocalData* localData = nullptr;
};

/// One upgrade on the screen: what it takes off the boss now and at the next level, and the price of that level.
class BossHuntUIUpgradeElement : public RBehaviour {
public:
    struct LayoutUpgrade {
        Ref<Image> icon;
        Ref<Text> title;
        Ref<Text> description;
        Ref<Text> progress;

        void Describe(Fields& fields) {
            fields("icon", icon)("title", title)("description", description)("progress", progress);
        }
    };

    struct LayoutCost {
        Ref<Button> button;
        std::vector<Ref<UICurrencyElement>> currencies;

        void Describe(Fields& fields) { fields("button", button)("currencies", currencies); }
    };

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
    int Level() const { return localData->GetUpgradeLevel(upgradeType); }
    bool IsMaxed() const;
    /// The price of the next level.
    const std::vector<CurrencyAmount>& Price() const;
    void UpdateDescription();
    void UpdateCost();

    BossHuntUpgradeTypes upgradeType{};
    LayoutUpgrade upgrade;
    LayoutCost cost;
    BossHuntLocalData* localData = nullptr;
    const BossHuntUpgradeConfigs* upgradeConfigs = nullptr;
};

class BossHuntUIUpgradeLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("uiUpgradeElements", uiUpgradeElements); }

    void Initialise(BossHuntLocalData& data);
    void InitialiseLayout();
    void UpdateLayout();
    bool IsPurchaseAvailable() const;
    /// In the order in which the elements first name them.
    std::vector<CurrencyType> GetCurrentPurchaseCurrencies() const;

private:
    std::vector<Ref<BossHuntUIUpgradeElement>> uiUpgradeElements;
};

/// The panel over the building: the boss of the hunt, and a button to its screen that glows while an upgrade can be
/// bought.
class BossHuntCanvasWorld : public BaseCanvas {
public:
    void Describe(Fields& fields) override;

    void Initialise(BossHuntLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void Dispose();

private:
    void OnClick();

    Ref<Button> button;
    Ref<Image> huntIcon;
    Ref<Text> huntTitle;
    Ref<Object> hintIcon;
    BossHuntLocalData* localData = nullptr;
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
    BossHuntLocalData* localData = nullptr;
};

class BossHuntHUD : public BaseHUD, public IBossHuntInitializable {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space); }

    void Initialise(BossHuntLocalData& localData) override;
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void Dispose();

    Ref<BossHuntCanvasWorld> world;
    Ref<BossHuntCanvasSpace> space;
};

}  // namespace zarv
