#pragma once

#include "game/app/ads/ad_button_base.h"
#include "game/app/popups/global_info.h"
#include "game/hud/popups/global_reward_info.h"

namespace zarv {

/// On the reward pop-up: a video watched to its end multiplies what the pop-up shows. It pays the extra part, and the
/// pop-up with the whole takes the place of this one.
class AdButtonGlobalRewardInfo : public ADButtonBase, public IRewardAdButton {
public:
    void Describe(Fields& fields) override;
    void Construct(IGlobalInfoManager& manager) { _globalInfoManager = manager; }

    /// Each time the pop-up shows: offered only for a multiplier above 1, and while a video is ready.
    void SetMultiplierData(const RewardAdMultiplierData& data);
    void Offer(const RewardAdMultiplierData& offer) override { SetMultiplierData(offer); }

protected:
    void InitializeButton() override;
    void StartAD() override;
    void GiveReward() override;

private:
    Task<> Pay(std::vector<CurrencyAmount> shown, float multiplier);

    Ref<IGlobalInfoManager> _globalInfoManager;
    /// The pop-up's object, whose reward it multiplies.
    Ref<Object> _infoContainer;
    /// What that pop-up lists, taken from it as the button starts.
    Ref<IGlobalRewardInfoCurrency> _rewardInfoCurrency;
    RewardAdMultiplierData _rewardAdMultiplierData;
};

}  // namespace zarv
