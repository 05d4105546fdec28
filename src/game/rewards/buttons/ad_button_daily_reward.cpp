#include "game/rewards/buttons/ad_button_daily_reward.h"

#include "engine/ui/ui_view.h"
#include "game/app/ads/r_ad_manager.h"

namespace zarv {

void ADButtonDailyReward::Construct(RDataDailyReward& data) {
    _dataModel = data;
    Run(Init());
}

void ADButtonDailyReward::InitializeButton() {
    _dailyRewardSystem = FindInParents<DailyReward>();
    if (!_dailyRewardSystem) return;
    _dailyRewardSystem->OnInitialized.Add(this, &ADButtonDailyReward::OnCalendarInitialized);
    _dailyRewardSystem->OnRewardResetted.Add(this, &ADButtonDailyReward::CheckVisibility);
    _dailyRewardSystem->OnRewardClaimed.Add(this, [this](const CurrencyAmount&, ClaimTypes) { Hide(); });
    // The calendar starts with the game, mostly before the first video has loaded: the panel asks again each time it
    // opens, or the double would not come until the next day turned while the game ran.
    if (UiView* panel = FindInParents<UiView>()) panel->OnShowStarted.Add(this, &ADButtonDailyReward::CheckVisibility);
    if (_dailyRewardSystem->Initialized()) OnCalendarInitialized();
}

void ADButtonDailyReward::OnCalendarInitialized() {
    _remote = _dailyRewardSystem->Remote();
    CheckVisibility();
    SetMultiplierText(static_cast<float>(_remote.adRewardMultiplier));
}

void ADButtonDailyReward::CheckVisibility() {
    if (_container)
        _container->SetActive(_dataModel->GetData()->CanClaimReward() && RAdManager::CheckIsRewardedAvailable());
}

void ADButtonDailyReward::Hide() {
    if (_container) _container->SetActive(false);
}

void ADButtonDailyReward::StartAD() {
    RAdManager::ShowRewarded(this, [this] { GiveReward(); }, RewardedName::questDoubleOffer);
}

void ADButtonDailyReward::GiveReward() {
    if (_dailyRewardSystem) _dailyRewardSystem->ClaimReward(ClaimTypes::Double);
    Hide();
}

}  // namespace zarv
