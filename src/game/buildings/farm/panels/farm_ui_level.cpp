/*
 * Draws the progress towards a farm's next level and handles the purchase of that level. UpdateUI
 * redraws the whole panel from the shared farm data, while a currency increase refreshes just the
 * level-up button and its price. OfferedPrice decides whether a level is for sale, and both the
 * drawing and the click ask it, so they follow the same rule. Initialise must run first, as it
 * stores the data pointer.
 */
#include "game/buildings/farm/panels/farm_ui_level.h"

#include <algorithm>

#include "game/app/analytics/r_analytics.h"
#include "game/app/events/economy_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

bool CanPay(const CurrencyAmount& price) {
    return EconomyManager::GetCurrencyAmount(price.currencyType) >= price.currencyValue;
}

// Levels past the end of the list reuse the last icon: with 3 icons, level 4 becomes min(4, 2) =
// 2. The list must hold at least one icon, or at() throws.
Sprite IconOfLevel(const FarmConfigs& configs, int level) {
    return configs.levelIcons.at(std::min<std::size_t>(level, configs.levelIcons.size() - 1));
}

}  // namespace

void FarmUILevel::Describe(Fields& fields) {
    fields("farmLevelsGo", farmLevelsGo)("farmLevelsMaxGo", farmLevelsMaxGo);
    fields("imageLevelBefore", imageLevelBefore)("imageLevelAfter", imageLevelAfter);
    fields("progressFill", progressFill)("progressText", progressText);
    fields("levelUpCurrencyIcon", levelUpCurrencyIcon)("levelUpCurrencyAmount", levelUpCurrencyAmount);
    fields("levelUpButton", levelUpButton)("hasUpgradeInfoObject", hasUpgradeInfoObject);
}

void FarmUILevel::Initialise(FarmLocalData& data) {
    _localData = &data;
    levelUpButton->OnClick.Add(this, &FarmUILevel::OnLevelUpClick);
    // Collecting in the same panel may be what makes the level affordable.
    EventManager::Economy::OnCurrencyIncreased.Add(this, &FarmUILevel::ShowLevelUpButton);
}

void FarmUILevel::UpdateUI() {
    const FarmConfigs& configs = *_localData->configs;
    const FarmDetails& details = _localData->details;
    const bool isLastLevel = details.level >= configs.MaxLevel();
    farmLevelsGo->SetActive(!isLastLevel);
    farmLevelsMaxGo->SetActive(isLastLevel);
    if (!isLastLevel) {
        const int bought = _localData->CurrentUpgradeCount();
        imageLevelBefore->SetSprite(IconOfLevel(configs, details.level));
        imageLevelAfter->SetSprite(IconOfLevel(configs, details.level + 1));
        // The casts avoid integer division, which would give 0 until all upgrades are bought: 3 of
        // 4 gives 0.75.
        progressFill->SetFillAmount(static_cast<float>(bought) / static_cast<float>(details.maxUpgradeCount));
        progressText->SetText(fmt::format("{}/{}", bought, details.maxUpgradeCount));
    }
    ShowLevelUpButton();
}

// Prices are indexed by the level being left, so level 1 pays prices[1] to reach level 2. A list
// of 2 prices therefore offers nothing at level 2, even if MaxLevel is higher.
std::optional<CurrencyAmount> FarmUILevel::OfferedPrice() const {
    const FarmDetails& details = _localData->details;
    const std::vector<CurrencyAmount>& prices = _localData->configs->levelUpSettings.AmountsForLevelUps;
    if (_localData->CurrentUpgradeCount() < details.maxUpgradeCount) return std::nullopt;
    if (details.level >= _localData->configs->MaxLevel() || details.level >= std::ssize(prices)) return std::nullopt;
    return prices[details.level];
}

void FarmUILevel::ShowLevelUpButton() {
    const std::optional<CurrencyAmount> price = OfferedPrice();
    levelUpButton->GetObject().SetActive(price.has_value());
    if (hasUpgradeInfoObject && _localData->configs->type == FarmType::A) hasUpgradeInfoObject->SetActive(!price);
    if (!price) return;
    levelUpCurrencyIcon->SetSprite(CurrencyManager::GetIconByType(price->currencyType));
    levelUpCurrencyAmount->SetText(ToCurrencyFormat(price->currencyValue));
    levelUpButton->SetInteractable(CanPay(*price));
}

void FarmUILevel::OnLevelUpClick() {
    // The price is worked out and checked again here, as the wallet or the farm may have changed
    // since the button was last drawn.
    const std::optional<CurrencyAmount> price = OfferedPrice();
    if (!price || !CanPay(*price)) return;
    EconomyManager::DecreaseCurrency(price->currencyType, price->currencyValue, _localData->configs->Source());
    _localData->OnLevelUp.Invoke();
    RAnalytics::Upgrade::BuildingUpgradeMade(_localData->configs->type, _localData->details.level + 1);
}

}  // namespace zarv
