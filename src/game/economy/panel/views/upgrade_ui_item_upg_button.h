#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/economy/panel/views/upgrade_ui_item_cost.h"
#include "game/economy/panel/views/upgrade_ui_item_roles.h"

namespace zarv {

/// An item's buy button. It stays pressable when the player is short, and then asks the shop for a top-up.
class UpgradeUIItemUpgButton : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshButton();
    void ValidateUpgradeButton();
    void OnClickUpgrade();

private:
    /// Fills `price` with what the next level costs, multiplier included.
    void ReadPrice();
    bool IsMaxed() const;

    Ref<IUpgradeUIItem> upgradeUIItem;
    Ref<Image> upgradeButtonImg;
    Ref<Button> upgradeButton;
    /// Shown while the item can be bought. The button has to lie inside it, or locked items could be bought too.
    Ref<Object> upgradeMaxDisableContainer;
    /// Shown only for a price of several currencies, so the first cost line lies outside it.
    Ref<Object> currencyPlaceHoldersContainer;
    std::vector<Ref<UpgradeUIItemCost>> currencyPlaceHolders;
    Color notEnoughUpgradeButtonColor{0.5f, 0.5f, 0.5f, 1};
    Color enoughUpgradeButtonColor = kWhite;
    /// Kept, so that the check that follows every change in the wallet allocates nothing.
    std::vector<CurrencyAmount> price;
    bool canPurchase = false;
};

}  // namespace zarv
