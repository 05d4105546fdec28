#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"
#include "game/companions/building/rizid_building.h"
#include "game/economy/currency_ui/ui_currency_body.h"
#include "game/economy/currency_ui/ui_currency_element.h"

namespace zarv {

/// The currencies that the open prices need, with what the player has of each.
class RizidBuildingUICurrencyLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("currencyBody", currencyBody); }

    void Initialise(RizidBuildingLocalData& data) { _localData = &data; }
    void InitialiseLayout() { UpdateLayout(); }
    void UpdateLayout() {
        CheckCurrencies();
        UpdateCurrencyUI();
    }
    void CheckCurrencies();
    void UpdateCurrencyUI();

private:
    Ref<UICurrencyBody> currencyBody;
    std::vector<CurrencyType> _neededCurrencies;
    RizidBuildingLocalData* _localData = nullptr;
};

/// One upgrade line on the screen: its value now and at the next level, and the price of that level.
class RizidBuildingUIUpgradeElement : public RBehaviour {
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

class RizidBuildingUIUpgradeLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("uiUpgradeElements", uiUpgradeElements); }

    void Initialise(RizidBuildingLocalData& data);
    void InitialiseLayout() { IterateUpgradeElements(&RizidBuildingUIUpgradeElement::InitialiseLayout); }
    void UpdateLayout() { IterateUpgradeElements(&RizidBuildingUIUpgradeElement::UpdateLayout); }
    void IterateUpgradeElements(void (RizidBuildingUIUpgradeElement::*action)());
    bool IsPurchaseAvailable() const;
    /// In the order in which the elements first name them.
    std::vector<CurrencyType> GetCurrentPurchaseCurrencies() const;

private:
    std::vector<Ref<RizidBuildingUIUpgradeElement>> uiUpgradeElements;
};

/// The button over the building, with a hint while something can be bought.
class RizidBuildingCanvasWorld : public BaseCanvas {
public:
    void Describe(Fields& fields) override;

    void Initialise(RizidBuildingLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void Dispose();

private:
    void OnClicked();

    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Object> hintIcon;
    RizidBuildingLocalData* _localData = nullptr;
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

class RizidBuildingHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space); }

    void Initialise(RizidBuildingLocalData& localData);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void Dispose();

    Ref<RizidBuildingCanvasWorld> world;
    Ref<RizidBuildingCanvasSpace> space;
};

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
