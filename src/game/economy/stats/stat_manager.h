#pragma once

#include <memory>
#include <vector>

#include "engine/core/static.h"
#include "game/economy/stats/stat_item.h"

namespace zarv {

/// Owns the stats. No bonus is saved with them: each feature feeds its own in again at every start.
class StatManager {
public:
    /// Builds the configured stats, without bonuses. The configuration must have been published.
    void Construct();

    /// Throws `KeyNotFoundError` for a stat without a definition.
    static IStatItem& GetStatByName(StatName statName);
    /// In the configured order.
    static std::vector<StatItem*> GetStats();
    static int GetStatsCount() { return static_cast<int>(stats->size()); }

private:
    static StatItem* Find(StatName statName);

    static inline Static<std::vector<std::unique_ptr<StatItem>>> stats;
};

}  // namespace zarv
