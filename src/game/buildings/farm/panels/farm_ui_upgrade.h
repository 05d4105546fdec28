#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/farm/farm_ui_upgrade_helper.h"
#include "game/economy/panel/upgrade_row.h"

namespace zarv {

/// The row that sells the next step of one farm upgrade.
class FarmUIUpgrade : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void Initialise(FarmLocalData& data);
    void InitialiseUI();
    void UpdateUI();
    /// The first currency of the current row's price, if it has one.
    std::optional<CurrencyType> CurrentPurchaseCurrency() const;

private:
    using Upgrade = UpgradeCardFace;

    struct Cost {
        Ref<Button> costButton;
        Ref<Image> costIcon;
        Ref<Text> costText;

        void Describe(Fields& fields) { fields("costButton", costButton)("costIcon", costIcon)("costText", costText); }
    };

    void OnWalletChanged();
    void UpdateDescription();
    void UpdateLevel();
    void UpdateButton();
    void ListOtherCurrencies(const std::vector<CurrencyAmount>& others);
    bool IsPurchaseAvailable() const;
    void Purchase();

    Ref<FarmUIUpgradeHelper> helper;
    Upgrade upgrade;
    Cost cost;
    /// A line with a `UICurrencyElement`, for each part of a price that is not on the button.
    Template currencyPrefab;
    Ref<Transform> otherCurrenciesContainer;

    FarmLocalData* _localData = nullptr;
};

}  // namespace zarv
