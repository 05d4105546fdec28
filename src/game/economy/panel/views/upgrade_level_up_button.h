/*
 * Turns the core's current level into a price shown in slots and a button that is enabled while
 * the wallet covers all of it. Level-ups, wallet changes, enabling and clicks all lead to
 * `RefreshButtonState`, which works everything out anew from the core and the wallet. A click
 * raises the level first and then pays for the level just left.
 */
#pragma once

#include "engine/ui/button.h"
#include "game/app/events/economy_events.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/economy/panel/upgrade_core_roles.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

/// Sells a panel's next level. It looks only at the wallet, so it belongs inside the level-up view's container, which
/// is hidden until every item is at its maximum.
template <class TUpgradeType>
class UpgradeLevelUpButton : public RBehaviour {
public:
    /// The level has become affordable, or has ceased to be.
    Event<bool> OnLevelUpButtonStatusChanged;

    // The button's own flag is the only record of affordability; `ValidateUpgradeButton` compares
    // with it to notice a change.
    bool IsLevelUpButtonActive() const { return upgradeButton->Interactable(); }

    void Describe(Fields& fields) override {
        fields("upgradeCore", upgradeCore)("upgradeButton", upgradeButton)("upgradeContainer", upgradeContainer);
        fields("currencies", currencies);
    }

    void OnCreate() override {
        upgradeCore->OnLevelUp.Add(this, &UpgradeLevelUpButton::RefreshButtonState);
        upgradeButton->OnClick.Add(this, &UpgradeLevelUpButton::OnClickUpgrade);
    }

    void OnEnable() override {
        EventManager::Economy::OnCurrencyIncreased.Add(this, &UpgradeLevelUpButton::RefreshButtonState);
        EventManager::Economy::OnCurrencyDecreased.Add(this, &UpgradeLevelUpButton::RefreshButtonState);
        RefreshButtonState();
    }

    void OnStart() override { RefreshButtonState(); }

    void OnDisable() override {
        EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
        EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
    }

private:
    const std::vector<CurrencyAmount>& CostsOfLeaving(int level) const {
        // The level must be one that can be left, since the lookup gives null otherwise. Callers
        // check `IsPanelLevelMaxed` first or pass the level just left.
        return upgradeCore->GetPanelLevelUpData(level)->AmountsForLevelUps();
    }
    double PriceOf(const CurrencyAmount& cost) const { return upgradeCore->GetCalculatedPrice(cost.currencyValue); }

    void RefreshButtonState() {
        upgradeContainer->SetActive(!upgradeCore->IsPanelLevelMaxed());
        if (upgradeCore->IsPanelLevelMaxed()) return;

        ValidateUpgradeButton();
        const std::vector<CurrencyAmount>& costs = CostsOfLeaving(upgradeCore->Level());
        for (std::size_t i = 0; i < currencies.size(); ++i) {
            UICurrencyElement& element = *currencies[i];
            element.GetObject().SetActive(i < costs.size());
            if (i >= costs.size()) continue;
            element.amount->SetText(ToCurrencyFormat(PriceOf(costs[i]), 2, 0));
            element.icon->SetSprite(CurrencyManager::GetIconByType(costs[i].currencyType));
        }
    }

    void ValidateUpgradeButton() {
        const std::vector<CurrencyAmount>& costs = CostsOfLeaving(upgradeCore->Level());
        bool isAffordable = true;
        for (std::size_t i = 0; i < costs.size(); ++i) {
            const bool isCovered = EconomyManager::GetCurrencyAmount(costs[i].currencyType) >= PriceOf(costs[i]);
            // There is no early exit, so that each slot gets its look. With costs of 50 and 3
            // against a wallet of 60 and 2, the first shows as enough, the second as not enough,
            // and the level is not affordable.
            isAffordable &= isCovered;
            // A cost without a slot still counts towards the result above.
            if (i >= currencies.size()) continue;
            isCovered ? currencies[i]->SetAsEnough() : currencies[i]->SetAsNotEnough();
        }
        // Listeners hear of changes only, so one that needs the starting state has to read
        // `IsLevelUpButtonActive`.
        if (isAffordable == IsLevelUpButtonActive()) return;
        upgradeButton->SetInteractable(isAffordable);
        OnLevelUpButtonStatusChanged.Invoke(isAffordable);
    }

    void OnClickUpgrade() {
        if (!upgradeCore->IsPanelLevelMaxed() && upgradeCore->LevelUp()) {
            // `LevelUp` has already moved the level on: after going from 2 to 3, entry 2 is the
            // one to pay.
            for (const CurrencyAmount& cost : CostsOfLeaving(upgradeCore->Level() - 1)) {
                EconomyManager::DecreaseCurrency(cost.currencyType, PriceOf(cost), "");
            }
        }
        // The refresh set off by `OnLevelUp` can run before the costs are taken, so the state is
        // worked out again from the wallet after payment.
        RefreshButtonState();
    }

    Ref<IUpgradeCoreLevelUp<TUpgradeType>> upgradeCore;
    Ref<Button> upgradeButton;
    /// Shown below the last level.
    Ref<Object> upgradeContainer;
    std::vector<Ref<UICurrencyElement>> currencies;
};

}  // namespace zarv
