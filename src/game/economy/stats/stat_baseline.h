#pragma once

#include "game/economy/stats/stat_manager.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// A stat without bonuses is 0, which would wipe out whatever it multiplies. This starts such stats off at 1.
class StatBaseline : public RBehaviour {
public:
    ZARV_NESTED_ENUM(Source, Baseline);

    void Describe(Fields& fields) override { fields("factors", factors); }

    void Construct(StatManager& stats) {
        for (const StatName factor : factors) {
            stats.GetStatByName(factor).AddToList(StatCalculationType::Ratio, Source::Baseline, 0);
        }
    }

private:
    std::vector<StatName> factors;
};

}  // namespace zarv
