/*
 * Adds the reward features' component types to the engine's registry, grouped by feature. The
 * types are passed as template arguments, so each needs its header included above, and a wrong
 * name fails at compile time. No component is constructed by name here and no data is handed over,
 * only types.
 */
#include "game/rewards/components.h"

#include "engine/scene/registry.h"
#include "game/rewards/buttons/ad_button_daily_reward.h"
#include "game/rewards/buttons/ad_button_free_currency.h"
#include "game/rewards/buttons/ad_button_global_reward_info.h"
#include "game/rewards/buttons/ad_button_rw_offer.h"
#include "game/rewards/daily/daily_reward.h"
#include "game/rewards/daily/daily_reward_screens.h"
#include "game/rewards/drawer/rewarded_drawer.h"
#include "game/rewards/energy/ad_reward_widgets.h"
#include "game/rewards/energy/energy_ad_reward_panel.h"
#include "game/rewards/energy/energy_cargo_capacity_ad_reward.h"
#include "game/rewards/pass/rw_pass_records.h"
#include "game/rewards/pass/rw_pass_screens.h"
#include "game/rewards/pass/rw_pass_services.h"
#include "game/rewards/prize/currency_offer_calculator.h"
#include "game/rewards/prize/energy_rewarded_prize.h"
#include "game/rewards/prize/rewarded_prize_system.h"
#include "game/rewards/prize/rewarded_want_more.h"
#include "game/rewards/watchtv/rw_offer.h"
#include "game/rewards/watchtv/rw_offer_screens.h"

namespace zarv {

// A new component of these features has to join one of the lists below to be registered by this
// function. The daily and watch-TV video buttons stand with their own features, while the other
// two have a group at the end.
void RegisterRewards(Registry& registry) {
    // The daily calendar, its screens and its video button.
    registry.Add<DailyReward, DailyRewardPayment, DailyRewardPanelOpener, DailyRewardView, DailyRewardItem,
                 DailyRewardItemSpriteHolder, DailyRewardClaimButton, DailyRewardTimerUI, ADButtonDailyReward>();
    // The rewarded drawer, which holds the entries below.
    registry.Add<RewardedDrawerOpenButton, RewardedDrawerItem, RewardedDrawerView, RewardedDrawerButtonVisibility,
                 RewardedDrawerHintView>();
    // The watch-TV offer, its screens and its video button.
    registry.Add<RWOfferRemoteService, RWOffer, RWOfferDateService, RWOfferPayment, RWOfferViewController,
                 RWShowOfferButton, RWShowPanelButtonOpener, RWCloseOfferButton, RWOfferNotificationView,
                 RWCountdownView, RWProgressView, RewardViewItem, RWRewardView, AdButtonRWOffer>();
    // The rewarded-video pass: its two tracks and its panel.
    registry.Add<RWService, RWGeneralRemoteService, RWWeeklyRemoteService, RWGeneralService, RWWeeklyService,
                 RWGeneralRewardService, RWWeeklyRewardService, RWWeeklyLifeTimeService, RWRewardPayService,
                 RWRewardMetaDataService>();
    // The pass's panel and view types, apart from its services above. The general and weekly
    // tracks come in pairs of item, view, claim-all, notification and scroll handler, so a change
    // to one list entry often concerns its twin. The cooldown exists for the weekly track only, as
    // does the lifetime service above.
    registry.Add<RWPassPanel, RWGeneralUIViewItem, RWWeeklyUIViewItem, RWGeneralUIView, RWWeeklyUIView,
                 RWPassPanelTabView, RWGeneralUIClaimAll, RWWeeklyUIClaimAll, RWGeneralUINotification,
                 RWWeeklyUINotification, RWPassPanelUINotification, RWGeneralScrollHandler, RWWeeklyScrollHandler,
                 RWWeeklyUICooldown, RWPassShowButtonStateHandler, RWPassPanelCloseButton, RWPassPanelShowButton>();
    // The timed prize, its want-more view and the energy ad reward.
    registry.Add<RewardedPrizeSystem, RewardedPrizeUI, RewardedWantMore, RewardedWantMoreButton, EnergyRewardedPrize,
                 CurrencyOfferCalculator>();
    // The energy ad reward's own types, its panel, buttons, displays and visualizers.
    // EnergyRewardedPrize is not among them: it is registered with the timed prize in the call
    // above.
    registry.Add<EnergyCargoCapacityAdReward, UIAdRewardCurrencyAmount, UIAdRewardWatchButton,
                 UIAdRewardPanelCloseButton, UILimitedAdRewardButtonActivator, UILimitedAdRewardDisplayer,
                 UILimitedAdRewardRemainingDisplay, UITimedAdRewardCountdownDisplay, UIAdRewardEnergyConstruct,
                 UIAdRewardEnergyPanelVisualizer, UIAdRewardEnergyBaseVisualizer>();
    // The video buttons of the shop's free gift and of the reward pop-up.
    registry.Add<AdButtonFreeCurrency, AdButtonGlobalRewardInfo>();
}

}  // namespace zarv
