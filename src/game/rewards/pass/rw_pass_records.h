#pragma once

#include <optional>
#include <vector>

#include "game/framework/r_behaviour.h"
#include "game/persistence/storage/models/reward_models.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// One reward of a pass track; its place in the track's list is its order.
struct RWRewardData {
    CurrencyType Currency = CurrencyType::All;
    double Amount = 0;

    bool operator==(const RWRewardData&) const = default;
    void Describe(Fields& fields) { fields("Currency", Currency)("Amount", Amount); }
};

/// The lifetime track, from the remote key `rw_pass_general_reward`.
struct RWGeneralRemoteData {
    /// The shown level at which the track opens.
    int RequirementLevel = 0;
    /// Videos for each step.
    int PerStep = 5;
    std::vector<RWRewardData> Rewards;

    void Describe(Fields& fields) {
        fields("RequirementLevel", RequirementLevel)("PerStep", PerStep)("Rewards", Rewards);
    }
};

/// A weekly table, for players of one shown level.
struct RWRewardWeekData {
    int Level = 0;
    std::vector<RWRewardData> Rewards;

    void Describe(Fields& fields) { fields("Level", Level)("Rewards", Rewards); }
};

/// The weekly track, from the remote key `rw_pass_weekly_reward`.
struct RWWeeklyRemoteData {
    int RequirementLevel = 0;
    int PerStep = 5;
    std::vector<RWRewardWeekData> Rewards;

    /// The table of that level; else the lowest, when it is below the level; else the highest. No table, no rewards.
    std::vector<RWRewardData> GetRewards(int level) const;

    void Describe(Fields& fields) {
        fields("RequirementLevel", RequirementLevel)("PerStep", PerStep)("Rewards", Rewards);
    }
};

/// What both saved tracks do with their collected orders.
bool IsCollected(const std::vector<int>& collectedOrders, int order);
void SetAsCollected(std::vector<int>& collectedOrders, int order);
/// A new week: nothing counted, nothing collected, no level; the start stays.
void Reset(DAL::RWWeeklyRData& record);
/// The saved start, or now while none is saved.
DateTime GetStartDate(const DAL::RWWeeklyRData& record);
void SetStartDate(DAL::RWWeeklyRData& record, DateTime date);

/// Reads a track's remote record, falling back to the one set on its object, and applies its level to the track's
/// condition on this object.
template <class Record>
class RWRemoteServiceBase : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("defaultData", _defaultData); }
    void OnCreate() override { Run(LoadRemote()); }

    /// Reads again at each call.
    Task<bool> LoadRemote();
    /// Empty until the first read ends.
    const std::optional<Record>& Remote() const { return remote; }

protected:
    virtual std::optional<Record> Read() const = 0;

private:
    Record _defaultData;
    std::optional<Record> remote;
};

class RWGeneralRemoteService : public RWRemoteServiceBase<RWGeneralRemoteData> {
protected:
    std::optional<RWGeneralRemoteData> Read() const override;
};

class RWWeeklyRemoteService : public RWRemoteServiceBase<RWWeeklyRemoteData> {
protected:
    std::optional<RWWeeklyRemoteData> Read() const override;
};

}  // namespace zarv
