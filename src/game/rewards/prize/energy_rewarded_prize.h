#pragma once

#include "game/rewards/energy/energy_cargo_capacity_ad_reward.h"
#include "game/rewards/prize/rewarded_prize_system.h"

namespace zarv {

/// The timed prize's energy offer: needed while the store runs low and the energy videos of the window are not used
/// up, and counted against them when watched.
class EnergyRewardedPrize : public RBehaviour, public IRewardedPrize {
public:
    /// Fewer units than this in the store make the offer needed.
    static constexpr int kLowEnergy = 3;

    void Describe(Fields& fields) override { fields("_rewardedPrizeSystem", _rewardedPrizeSystem); }
    void Construct(EnergyCargoCapacity& energy, EnergyCargoCapacityAdReward& adReward);

    OfferName GetOfferName() const override { return OfferName::Energy_CargoCapacity_Rewarded; }
    void UpdateIfNeeded() override;
    void OnWatched() override;

private:
    Ref<RewardedPrizeSystem> _rewardedPrizeSystem;
    Ref<EnergyCargoCapacity> _energy;
    Ref<EnergyCargoCapacityAdReward> _energyAdReward;
};

}  // namespace zarv
