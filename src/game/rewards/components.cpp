#include "game/rewards/components.h"

#include "engine/scene/registry.h"
#include "game/rewards/energy/ad_reward_widgets.h"
#include "game/rewards/energy/energy_ad_reward_panel.h"
#include "game/rewards/energy/energy_cargo_capacity_ad_reward.h"
#include "game/rewards/prize/currency_offer_calculator.h"
#include "game/rewards/prize/energy_rewarded_prize.h"
#include "game/rewards/prize/rewarded_prize_system.h"
#include "game/rewards/prize/rewarded_want_more.h"

namespace zarv {

void RegisterRewards(Registry& registry) {
    // The timed prize, its want-more view and the energy ad reward.
    registry.Add<RewardedPrizeSystem, RewardedPrizeUI, RewardedWantMore, RewardedWantMoreButton, EnergyRewardedPrize,
                 CurrencyOfferCalculator>();
    registry.Add<EnergyCargoCapacityAdReward, UIAdRewardCurrencyAmount, UIAdRewardWatchButton,
                 UIAdRewardPanelCloseButton, UILimitedAdRewardButtonActivator, UILimitedAdRewardDisplayer,
                 UILimitedAdRewardRemainingDisplay, UITimedAdRewardCountdownDisplay, UIAdRewardEnergyConstruct,
                 UIAdRewardEnergyPanelVisualizer, UIAdRewardEnergyBaseVisualizer>();
}

}  // namespace zarv
