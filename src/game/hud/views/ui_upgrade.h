#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/panel/upgrade_row.h"
#include "game/economy/upgrades/upgrade_manager.h"

namespace zarv {

/// A card with a price, whose currencies the bar of its panel shows.
class UIUpgradeBase : public RBehaviour {
public:
    /// The currencies of which the next level costs anything, in the order of its price.
    std::vector<CurrencyType> GetUpgradeCostTypes() const;

protected:
    std::vector<CurrencyAmount> currentUpgradeCost;
};

/// The card of one of the creature's upgrades: what the next level changes, what it costs, and the button to buy it.
class UIUpgrade : public UIUpgradeBase {
public:
    void Describe(Fields& fields) override;
    void Construct(UpgradeManager& manager) { upgradeManager = manager; }
    void OnEnable() override;
    void OnDisable() override;

    void InitialiseUI();
    void UpdateUI();
    /// A price that the wallet does not cover is offered to the shop, once that is open.
    void Purchase();

    UpgradeType Kind() const { return type; }
    bool IsMaxLevel() const { return UpgradeManager::HasMaxLevel(type); }
    bool IsPurchaseAvailable() const { return CanBuy(type); }
    static bool CanBuy(UpgradeType upgradeType);

private:
    using Upgrade = UpgradeCardFace;

    struct Cost {
        Ref<Button> costButton;
        /// Holds the whole price, and gives way to `maxText` at the last level.
        Ref<Object> costGroup;
        Ref<Image> costIcon;
        Ref<Text> costText;
        Ref<Text> maxText;

        void Describe(Fields& fields);
    };

    void ShowDescription();
    void ShowLevel();
    void ShowCost();
    void ShowAffordability();
    void RemoveCostLines();
    void AddCostLine(const CurrencyAmount& price);
    void Celebrate();

    UpgradeType type{};
    Upgrade upgrade;
    Cost cost;
    /// The line of a currency other than fish bones.
    Template currencyPrefab;
    Ref<Transform> otherCurrenciesContainer;
    Ref<UpgradeManager> upgradeManager;
};

}  // namespace zarv
