/*
 * Runs the energy reward from its remote settings to the saved count of videos. Setup waits for
 * the store, restores or restarts the window and only then marks the reward as running. A finished
 * video pays through the energy bus, is counted and saved, and is then announced to the widgets;
 * the end of the countdown clears the count and begins the next window.
 */
#include "game/rewards/energy/energy_cargo_capacity_ad_reward.h"

#include "engine/core/date_time.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/widgets/info_text.h"

namespace zarv {

void EnergyCargoCapacityAdReward::Construct(EnergyCargoCapacity& energy, RDataEnergyCargoCapacity& data) {
    _energy = &energy;
    _data = &data;
    currency = CurrencyType::energy_cargocapacity;
    Run(Initialize());
}

Task<> EnergyCargoCapacityAdReward::Initialize() {
    while (!_energy->OnRunning()) co_await NextFrame();
    const std::optional<EnergyCargoCapacityRemote> remote =
        RemoteManager::GetEnergyCargoCapacity<EnergyCargoCapacityRemote>();
    // A missing or inactive record leaves `onRunning` false, so panels that wait for it stay
    // hidden.
    if (!remote || !remote->adReward.isActive) co_return;
    amount = remote->adReward.rewardAmount;
    adLimit = remote->adReward.dailyAdLimit;
    const EnergyCargoCapacityRData saved = _data->GetData();
    // This call also sets and starts the countdown, so it is needed even when the saved count is
    // kept.
    if (HasTimePassed(saved.adsStartedTime, remote->adReward.hoursToReset)) {
        adsWatched = 0;
        Save(true);
    } else {
        adsWatched = saved.adsWatchedToday;
    }
    onRunning = true;
    _countdown.OnCompleted().Add(this, &EnergyCargoCapacityAdReward::ResetAdsWatched);
}

void EnergyCargoCapacityAdReward::WatchAd() {
    if (!RAdManager::CheckIsRewardedAvailable()) {
        InfoText::ShowInfo("NO ADS!", true);
        return;
    }
    RAdManager::ShowRewarded(this, [this] { OnWatched(); }, RewardedName::energyOffer);
    RAnalytics::Economy::RWADStarted(currency, int(amount));
}

void EnergyCargoCapacityAdReward::OnWatched() {
    // The cast drops any fraction: an amount of 2.9 pays 2.
    EnergyCargoCapacityBusSystem::OnEnergyGain.Invoke(int(amount));
    RAnalytics::Economy::RWADCollected(currency, int(amount));
    IncrementAdsWatched();
    Invoke_OnAdWatched();
}

// Counts against the same limit but pays nothing, since the offer has already paid.
void EnergyCargoCapacityAdReward::FromOffer_WatchAd() {
    IncrementAdsWatched();
    Invoke_OnAdWatched();
}

void EnergyCargoCapacityAdReward::IncrementAdsWatched() {
    LimitedAdRewardWithCountdown::IncrementAdsWatched();
    // Keeps the saved start, so watching a video does not prolong the window.
    Save(false);
}

void EnergyCargoCapacityAdReward::ResetAdsWatched() {
    LimitedAdRewardWithCountdown::ResetAdsWatched();
    Save(true);
    _countdown.StartCountdown();
    Invoke_OnAdWatched();
}

void EnergyCargoCapacityAdReward::Save(bool withStart) {
    if (!_data) return;
    // Changes a copy of the whole record, so the start time survives a save that only updates the
    // count.
    EnergyCargoCapacityRData record = _data->GetData();
    record.adsWatchedToday = adsWatched;
    if (withStart) record.adsStartedTime = DateTime::Now().ToString();
    _data->SetData(record);
}

void EnergyCargoCapacityAdReward::Dispose() {
    _countdown.StopCountdown();
}

}  // namespace zarv
