#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "game/app/services/expire_service.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_daily_reward.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// How a day of the calendar is taken: plainly, or multiplied by a video.
ZARV_ENUM(ClaimTypes, None, Normal, Double);

struct CurrencyByWeek {
    std::vector<CurrencyAmount> rewardsByDay;

    void Describe(Fields& fields) { fields("rewardsByDay", rewardsByDay); }
};

/// The calendar's tuning, read from the remote key `daily_reward`.
struct DailyRewardRemote {
    bool isActive = false;
    /// The shown level, counted from 1, from which the calendar runs.
    int conditionLevel = 0;
    int adRewardMultiplier = 2;
    /// How many tiles the screen builds.
    int dayCount = 7;
    std::vector<CurrencyByWeek> rewardsByWeek;

    /// The reward of a day, with week and day held inside the lists: a save may name a place that a shorter list no
    /// longer has. Nothing when there are no rewards at all.
    std::optional<CurrencyAmount> RewardAt(int week, int day) const;

    void Describe(Fields& fields);
};

/// The daily login calendar: one reward a day, a day being 24 hours from the last claim. Missed days reset nothing;
/// the days run through a week's list, then the next week's, and the last week repeats.
class DailyReward : public RBehaviour {
public:
    Event<> OnInitialized;
    Event<CurrencyAmount, ClaimTypes> OnRewardClaimed;
    /// A claim has become possible again.
    Event<> OnRewardResetted;
    Event<> OnWeekChanged;

    /// Only the first call counts.
    void Construct(RDataDailyReward& data, IExpireService& expireService);

    /// Takes the current day, pays it and saves. The callers offer it only while `CanClaimReward` holds; it does not
    /// test that.
    void ClaimReward(ClaimTypes claimType);
    /// The day's reward in the current week; an empty amount when the lists hold none.
    CurrencyAmount GetRewardByIndex(int index) const;

    bool Initialized() const { return initialized; }
    const DailyRewardRemote& Remote() const { return _rewardRemote; }
    /// Empty until the calendar has started.
    const std::shared_ptr<DailyRewardDataModel>& Data() const { return _dailyRewardsRData; }

private:
    Task<> StartUp();
    void RegisterReset();
    void OnResetExpired() { OnRewardResetted.Invoke(); }

    DailyRewardRemote _rewardRemote;
    Ref<RDataDailyReward> _dailyReward;
    std::shared_ptr<DailyRewardDataModel> _dailyRewardsRData;
    Ref<IExpireService> ExpireService;
    std::shared_ptr<ExpireRegisterData> _expireRegisterData;
    bool _singleWork = false;
    bool initialized = false;
};

/// Pays the calendar's claims: the day's amount, or that times the remote multiplier after a video.
class DailyRewardPayment : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("dailyRewardSystem", dailyRewardSystem); }
    void OnCreate() override;

private:
    void OnCalendarInitialized();
    void OnClaimed(const CurrencyAmount& reward, ClaimTypes claimType);

    Ref<DailyReward> dailyRewardSystem;
    DailyRewardRemote _remote;
};

}  // namespace zarv
