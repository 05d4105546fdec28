#pragma once

#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/rewards/energy/ad_reward.h"

namespace zarv {

/// A rewarded video that refills the base's energy store by a few units, so many times in a window of hours.
class EnergyCargoCapacityAdReward : public LimitedAdRewardWithCountdown {
public:
    void Construct(EnergyCargoCapacity& energy, RDataEnergyCargoCapacity& data);
    void OnDestroy() override { Dispose(); }

    void WatchAd() override;
    void FromOffer_WatchAd() override;
    void Dispose() override;

protected:
    void ResetAdsWatched() override;
    void IncrementAdsWatched() override;

private:
    Task<> Initialize();
    void OnWatched();
    void Save(bool withStart);

    Ref<EnergyCargoCapacity> _energy;
    Ref<RDataEnergyCargoCapacity> _data;
};

}  // namespace zarv
