#pragma once

#include "game/economy/stats/stat_collection.h"
#include "game/economy/stats/stat_value_list.h"
#include "game/vocabulary/stat_event_data.h"

namespace zarv {

/// One quality of the creature or its economy. Read it when it is needed, or follow `Upgrade::OnStatUpdated`.
class IStatItem {
public:
    /// 0 for a stat without bonuses.
    virtual double Value() const = 0;
    /// The first row of the stat's player upgrade.
    virtual double InitialValue() const = 0;
    virtual double FakeInitialValue() const = 0;
    virtual double MinValue() const = 0;
    virtual double MaxValue() const = 0;
    /// Sets the bonus of one source, and calculates.
    virtual void AddToList(StatCalculationType calculationType, StatKey key, double value) = 0;
    /// Works the value out anew and announces it.
    virtual void Calculate() = 0;

protected:
    virtual ~IStatItem() = default;
};

class StatItem final : public IStatItem, public Tracked {
public:
    StatItem(StatDetailSO details, double initialValue) : details(details), initialValue(initialValue) {}

    double Value() const override { return currentValue; }
    double InitialValue() const override { return initialValue; }
    double FakeInitialValue() const override { return details.minValue; }
    double MinValue() const override { return details.minValue; }
    double MaxValue() const override { return details.maxValue; }
    void AddToList(StatCalculationType calculationType, StatKey key, double value) override;
    void Calculate() override;

    const StatDetailSO& Details() const { return details; }
    const StatValueList& AdditiveList() const { return additive; }
    const StatValueList& MultiplyList() const { return multiply; }
    const StatValueList& RatioList() const { return ratio; }

private:
    double CombinedBonuses() const;
    double Rescaled(double value) const;

    StatDetailSO details;
    double initialValue;
    double currentValue = 0;
    StatValueAdditiveList additive;
    StatValueMultiplyList multiply;
    StatValueRatioList ratio;
};

}  // namespace zarv
