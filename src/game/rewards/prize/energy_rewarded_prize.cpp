/*
 * Tells the prize system whether the energy offer is needed, checking again whenever the energy
 * amount changes or an energy ad is watched.
 */
#include "game/rewards/prize/energy_rewarded_prize.h"

namespace zarv {

void EnergyRewardedPrize::Construct(EnergyCargoCapacity& energy, EnergyCargoCapacityAdReward& adReward) {
    _energy = &energy;
    _energyAdReward = &adReward;
    energy.OnAmountChanged.Add(this, &EnergyRewardedPrize::UpdateIfNeeded);
    adReward.OnAdWatched().Add(this, &EnergyRewardedPrize::UpdateIfNeeded);
}

void EnergyRewardedPrize::UpdateIfNeeded() {
    if (!_rewardedPrizeSystem) return;
    // Both services must be running before their figures count. At a limit of 3, 2 units make the
    // offer needed and 3 do not.
    const bool needed = _energy && _energy->OnRunning() && _energyAdReward && _energyAdReward->OnRunning() &&
                        !_energyAdReward->HasReachedLimit() && _energy->CurrentEnergyAmount() < kLowEnergy;
    _rewardedPrizeSystem->SetNeeded(GetOfferName(), needed);
}

void EnergyRewardedPrize::OnWatched() {
    if (_energyAdReward) _energyAdReward->FromOffer_WatchAd();
}

}  // namespace zarv
