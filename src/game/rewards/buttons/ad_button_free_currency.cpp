/*
 * Plays a rewarded video and, from its callback, credits the tile's currency amount to the wallet,
 * tells the onAdWatched listeners and opens the reward pop-up. The amount is read from the shop
 * tile at the moment of payment.
 */
#include "game/rewards/buttons/ad_button_free_currency.h"

#include "engine/scene/object.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/widgets/info_text.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/hud/popups/global_reward_info.h"

namespace zarv {

namespace {

// Passed with the wallet increase as its source.
constexpr const char* kSource = "AdButtonFreeCurrency";

}  // namespace

void AdButtonFreeCurrency::Describe(Fields& fields) {
    ADButtonBase::Describe(fields);
    fields("uiShopItemElementCurrencyWithFree", _uiShopItemElementCurrencyWithFree);
}

void AdButtonFreeCurrency::SetShown(bool shown) {
    GetObject().SetActive(shown);
}

void AdButtonFreeCurrency::InitializeButton() {
    // Availability is checked once, as the button starts. Later changes come through SetShown.
    if (RAdManager::CheckIsRewardedAvailable()) return;
    GetObject().SetActive(false);
    InfoText::ShowInfo("NO ADS!", true);
}

void AdButtonFreeCurrency::StartAD() {
    RAdManager::ShowRewarded(this, [this] { GiveReward(); }, RewardedName::doubleOffer);
}

void AdButtonFreeCurrency::GiveReward() {
    // Pays before it first waits, so the wallet holds the gift by the time the handler hides the button.
    Run(Pay());
    onAdWatched.Invoke();
}

Task<> AdButtonFreeCurrency::Pay() {
    auto* popUp = _globalInfoManager ? _globalInfoManager->TryGetInfo<GlobalRewardInfoWithParticle>() : nullptr;
    // Both are checked before the wallet is touched: without the pop-up or the tile, nothing is
    // credited and nothing is shown.
    if (!popUp || !_uiShopItemElementCurrencyWithFree) co_return;
    const std::vector<CurrencyAmount> rewards{{_uiShopItemElementCurrencyWithFree->ItemData().currencyType,
                                               _uiShopItemElementCurrencyWithFree->RewardAmount()}};
    for (const CurrencyAmount& reward : rewards) {
        EconomyManager::IncreaseCurrency(reward.currencyType, reward.currencyValue, kSource);
    }
    // Only the display is awaited; the amounts have been credited by now.
    co_await popUp->Activate({.currencies = rewards, .rewardCollectedType = RewardCollectedType::None});
}

}  // namespace zarv
