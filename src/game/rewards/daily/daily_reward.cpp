/*
 * Runs the daily reward calendar and pays its claims. StartUp waits for the system and the
 * required level, loads the saved progress and announces the calendar. ClaimReward raises
 * OnRewardClaimed, on which DailyRewardPayment credits the wallet, then moves to the next day and
 * registers the reset. Payment subscribes only once the calendar is initialized, so it has the
 * remote multiplier before the first claim.
 */
#include "game/rewards/daily/daily_reward.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

namespace {

constexpr double kLevelPollSeconds = 1;

}  // namespace

// An index past the end repeats the last entry: with 4 weeks configured, week 6 reads week index
// 3. Nothing comes back only when the weeks, or the chosen week's days, are empty.
std::optional<CurrencyAmount> DailyRewardRemote::RewardAt(int week, int day) const {
    if (rewardsByWeek.empty()) return std::nullopt;
    const auto& days = rewardsByWeek[std::clamp<std::size_t>(week, 0, rewardsByWeek.size() - 1)].rewardsByDay;
    if (days.empty()) return std::nullopt;
    return days[std::clamp<std::size_t>(day, 0, days.size() - 1)];
}

void DailyRewardRemote::Describe(Fields& fields) {
    fields("isActive", isActive)("conditionLevel", conditionLevel)("adRewardMultiplier", adRewardMultiplier);
    fields("dayCount", dayCount)("rewardsByWeek", rewardsByWeek);
}

void DailyReward::Construct(RDataDailyReward& data, IExpireService& expireService) {
    // Only the first call counts; a later one returns before it replaces the data or starts a
    // second StartUp.
    if (std::exchange(_singleWork, true)) return;
    _dailyReward = data;
    ExpireService = expireService;
    Run(StartUp());
}

Task<> DailyReward::StartUp() {
    co_await WaitForSystemUpAndRunning();
    _rewardRemote = RemoteManager::GetDailyRewardRemote<DailyRewardRemote>().value_or(DailyRewardRemote{});
    if (!_rewardRemote.isActive) co_return;
    // The level can be reached in mid-session, so it is polled, and the calendar stays
    // uninitialized until then.
    while (ExperienceManager::GetShowingLevel() < _rewardRemote.conditionLevel)
        co_await Delay(kLevelPollSeconds, Clock::Scaled);
    _dailyRewardsRData = _dailyReward->GetData();
    // Set before the event, so a component that arrives later can test Initialized() instead of
    // waiting for an event already gone.
    initialized = true;
    OnInitialized.Invoke();
    // A day still open needs no reset yet; ClaimReward registers one when it is taken.
    if (!_dailyRewardsRData->CanClaimReward()) RegisterReset();
}

void DailyReward::ClaimReward(ClaimTypes claimType) {
    if (!_dailyRewardsRData) return;
    DailyRewardDataModel& data = *_dailyRewardsRData;
    const int weeks = static_cast<int>(_rewardRemote.rewardsByWeek.size());
    // The saved week may lie beyond a shortened remote list. The inner max keeps the upper bound
    // from falling to -1 when there are no weeks.
    const int week = std::clamp(data.WeekIndex, 0, std::max(weeks - 1, 0));
    const std::optional<CurrencyAmount> reward = _rewardRemote.RewardAt(week, data.LastClaimedIndex);
    // Without rewards there is nothing to take, and the day is not used up.
    if (!reward) return;
    const int days = static_cast<int>(_rewardRemote.rewardsByWeek[week].rewardsByDay.size());
    data.LastClaimedIndex = std::clamp(data.LastClaimedIndex, 0, days - 1);
    data.LastClaimedTime = DateTime::Now().ToFileTime();
    // Raised before the index moves on, so listeners still see the claimed day in the saved data.
    OnRewardClaimed.Invoke(*reward, claimType);

    // With 7 days, index 5 moves to 6 within the week, while index 6 wraps to 0 and turns the
    // week. WeekIndex stops at the last configured week, but FakeWeekIndex goes on counting.
    if (data.LastClaimedIndex + 1 < days) {
        data.WeekIndex = week;
        ++data.LastClaimedIndex;
    } else {
        data.WeekIndex = std::min(week + 1, weeks - 1);
        ++data.FakeWeekIndex;
        data.LastClaimedIndex = 0;
        OnWeekChanged.Invoke();
    }
    RegisterReset();
    // The day, its payment and the next day's place reach the disk together, before the pop-up is collected.
    EventManager::Game::OnSaveGameForAndroid.Invoke();
}

// Reads week 0 until the saved data is loaded, and gives a default amount where no reward is
// configured.
CurrencyAmount DailyReward::GetRewardByIndex(int index) const {
    const int week = _dailyRewardsRData ? _dailyRewardsRData->WeekIndex : 0;
    return _rewardRemote.RewardAt(week, index).value_or(CurrencyAmount{});
}

void DailyReward::RegisterReset() {
    if (!ExpireService || !_dailyRewardsRData) return;
    // The reset falls a full day after the claim, not at midnight, so LastClaimedTime must be set
    // before this runs.
    _expireRegisterData = ExpireService->RegisterService(DateTime::FromFileTime(_dailyRewardsRData->LastClaimedTime) +
                                                         TimeSpan::FromDays(1));
    _expireRegisterData->OnExpire.Add(this, &DailyReward::OnResetExpired);
}

void DailyRewardPayment::OnCreate() {
    if (dailyRewardSystem) dailyRewardSystem->OnInitialized.Add(this, &DailyRewardPayment::OnCalendarInitialized);
}

void DailyRewardPayment::OnCalendarInitialized() {
    _remote = dailyRewardSystem->Remote();
    dailyRewardSystem->OnRewardClaimed.Add(this, &DailyRewardPayment::OnClaimed);
}

// For a reward of 100 and a multiplier of 3, Normal pays 100 and Double pays 300: Double follows
// the remote multiplier, not a fixed 2.
void DailyRewardPayment::OnClaimed(const CurrencyAmount& reward, ClaimTypes claimType) {
    double value = 0;
    switch (claimType) {
        case ClaimTypes::None: return;
        case ClaimTypes::Normal: value = reward.currencyValue; break;
        case ClaimTypes::Double: value = reward.currencyValue * _remote.adRewardMultiplier; break;
    }
    // A failure to pay never undoes the claim.
    try {
        EconomyManager::IncreaseCurrency(reward.currencyType, value, "daily_reward");
        EventManager::HUD::OnCurrencyGlobalInfo.Invoke({{reward.currencyType, value}}, nullptr,
                                                       RewardCollectedType::None, "");
    } catch (const std::exception& error) {
        Log::Warning("DailyRewardPayment: {}", error.what());
    }
}

}  // namespace zarv
