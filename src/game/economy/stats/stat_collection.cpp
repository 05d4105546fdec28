/*
 * Describes a stat's definition fields and looks up display information by stat name.
 */
#include "game/economy/stats/stat_collection.h"

#include <algorithm>

namespace zarv {

void StatDetailSO::Describe(Fields& fields) {
    fields("name", name)("statValueType", statValueType)("minValue", minValue)("maxValue", maxValue);
    fields("upgradeEffects", upgradeEffects);
}

const StatInfos* StatCollection::GetInfoByType(StatName statName) const {
    // The first match wins if a name occurs twice. The returned pointer refers into statInfos, so
    // changing that vector can invalidate it.
    const auto info = std::ranges::find(statInfos, statName, &StatInfos::name);
    return info == statInfos.end() ? nullptr : &*info;
}

}  // namespace zarv
