#pragma once

#include <map>

#include "game/economy/stats/stat_manager.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// What the creature is born with. A stat without bonuses is 0, which would wipe out whatever it multiplies.
class StatBaseline : public RBehaviour {
public:
    ZARV_NESTED_ENUM(Source, Baseline);

    void Describe(Fields& fields) override { fields("factors", factors)("amounts", amounts); }

    void Construct(StatManager& stats) {
        for (const StatName factor : factors) {
            stats.GetStatByName(factor).AddToList(StatCalculationType::Ratio, Source::Baseline, 0);
        }
        for (const auto& [stat, amount] : amounts) {
            stats.GetStatByName(stat).AddToList(StatCalculationType::Additive, Source::Baseline, amount);
        }
    }

private:
    /// These start at 1.
    std::vector<StatName> factors;
    std::map<StatName, double> amounts;
};

}  // namespace zarv
