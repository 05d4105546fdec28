/*
 * Holds the rules for the pass's saved and remote records: choosing a weekly table, marking orders
 * as collected, and keeping the week's start. The remote services load a record once the system is
 * up, fall back to their default, and pass the required level on to the conditions of their
 * object.
 */
#include "game/rewards/pass/rw_pass_records.h"

#include <algorithm>

#include "game/app/remote/remote_manager.h"
#include "game/progression/conditions/level_conditions.h"

namespace zarv {

// With tables for levels 5 and 10, level 10 gets its own, level 7 gets the table of 5, and level
// 3, below both, gets the table of 10.
std::vector<RWRewardData> RWWeeklyRemoteData::GetRewards(int level) const {
    if (Rewards.empty()) return {};
    const auto exact = std::ranges::find(Rewards, level, &RWRewardWeekData::Level);
    if (exact != Rewards.end()) return exact->Rewards;
    // min_element and max_element both take the earliest of equals.
    const auto lowest = std::ranges::min_element(Rewards, {}, &RWRewardWeekData::Level);
    if (lowest->Level < level) return lowest->Rewards;
    return std::ranges::max_element(Rewards, std::ranges::less{}, &RWRewardWeekData::Level)->Rewards;
}

bool IsCollected(const std::vector<int>& collectedOrders, int order) {
    return std::ranges::find(collectedOrders, order) != collectedOrders.end();
}

void SetAsCollected(std::vector<int>& collectedOrders, int order) {
    // Keeps an order from being stored twice when it is marked again.
    if (!IsCollected(collectedOrders, order)) collectedOrders.push_back(order);
}

void Reset(DAL::RWWeeklyRData& record) {
    record.CollectedOrders.clear();
    record.SeenRWCount = 0;
    record.RewardPlayerLevel = 0;
}

DateTime GetStartDate(const DAL::RWWeeklyRData& record) {
    // Zero means no start is saved. The current time is returned but not stored, so the result
    // moves on with each call until `SetStartDate` is used.
    return record.StartDate == 0 ? DateTime::Now() : DateTime::FromFileTime(record.StartDate);
}

void SetStartDate(DAL::RWWeeklyRData& record, DateTime date) {
    record.StartDate = date.ToFileTime();
}

template <class Record>
Task<bool> RWRemoteServiceBase<Record>::LoadRemote() {
    co_await this->WaitForSystemUpAndRunning();
    remote = Read();
    // After this `remote` holds a value, which the next line relies on.
    if (!remote) remote = _defaultData;
    ConditionHelper::OverrideRequirmentLevel(this->GetObject(), remote->RequirementLevel);
    co_return true;
}

// The template's body lives in this source file, so a service for another record type needs its
// own instantiation here to link.
template class RWRemoteServiceBase<RWGeneralRemoteData>;
template class RWRemoteServiceBase<RWWeeklyRemoteData>;

std::optional<RWGeneralRemoteData> RWGeneralRemoteService::Read() const {
    return RemoteManager::GetRWGeneralRemote<RWGeneralRemoteData>();
}

std::optional<RWWeeklyRemoteData> RWWeeklyRemoteService::Read() const {
    return RemoteManager::GetRWWeeklyRemote<RWWeeklyRemoteData>();
}

}  // namespace zarv
