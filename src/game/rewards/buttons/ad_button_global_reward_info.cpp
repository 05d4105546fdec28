/*
 * Offers a rewarded video that multiplies the currencies on a reward pop-up. SetMultiplierData
 * stores the offer and shows or hides the button, and GiveReward spends that offer, starts the
 * payment and closes the pop-up. Pay then credits the difference and opens a new pop-up with the
 * totals.
 */
#include "game/rewards/buttons/ad_button_global_reward_info.h"

#include "engine/scene/object.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/widgets/info_text.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

namespace {

constexpr const char* kSource = "AdButtonGlobalReward";

}  // namespace

void AdButtonGlobalRewardInfo::Describe(Fields& fields) {
    ADButtonBase::Describe(fields);
    fields("infoContainer", _infoContainer);
}

void AdButtonGlobalRewardInfo::InitializeButton() {
    if (_infoContainer) _rewardInfoCurrency = _infoContainer->Find<IGlobalRewardInfoCurrency>();
    if (RAdManager::CheckIsRewardedAvailable()) return;
    GetObject().SetActive(false);
    InfoText::ShowInfo("NO ADS!", true);
}

void AdButtonGlobalRewardInfo::SetMultiplierData(const RewardAdMultiplierData& data) {
    if (!RAdManager::CheckIsRewardedAvailable()) {
        GetObject().SetActive(false);
        return;
    }
    _rewardAdMultiplierData = data;
    // A multiplier of 1 would add nothing: 100 * 1 - 100 is 0.
    const bool offered = data.multiplier > 1;
    GetObject().SetActive(offered);
    if (offered) SetMultiplierText(data.multiplier);
}

void AdButtonGlobalRewardInfo::StartAD() {
    RAdManager::ShowRewarded(this, [this] { GiveReward(); }, RewardedName::doubleOffer);
}

void AdButtonGlobalRewardInfo::GiveReward() {
    const RewardAdMultiplierData offer = std::exchange(_rewardAdMultiplierData, {});
    // One video multiplies one showing: the offer is spent, and this pop-up gives way to the one with the whole.
    GetObject().SetActive(false);
    // Runs before the pop-up hides, while its list is still at hand. Pay takes the list by value,
    // so the task owns its copy across its wait.
    if (_rewardInfoCurrency) Run(Pay(_rewardInfoCurrency->Currencies(), offer.multiplier));
    if (auto* popUp = _infoContainer ? _infoContainer->Find<GlobalInfoPanel>() : nullptr) popUp->Hide();
    if (offer.onAdWatched) offer.onAdWatched();
}

Task<> AdButtonGlobalRewardInfo::Pay(std::vector<CurrencyAmount> shown, float multiplier) {
    auto* popUp = _globalInfoManager ? _globalInfoManager->TryGetInfo<GlobalRewardInfoWithParticle>() : nullptr;
    if (!popUp) co_return;
    std::vector<CurrencyAmount> totals;
    for (const CurrencyAmount& reward : shown) {
        // The wallet gets only the part beyond what was shown: 100 with a multiplier of 3 credits
        // 200, while the new pop-up lists 300.
        const double extra = reward.currencyValue * multiplier - reward.currencyValue;
        EconomyManager::IncreaseCurrency(reward.currencyType, extra, kSource);
        totals.push_back({reward.currencyType, reward.currencyValue * multiplier});
    }
    co_await popUp->Activate({.currencies = std::move(totals), .rewardCollectedType = RewardCollectedType::None});
}

}  // namespace zarv
