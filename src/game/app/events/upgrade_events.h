#pragma once

#include "engine/core/event.h"
#include "game/vocabulary/converter.h"
#include "game/vocabulary/stat_event_data.h"
#include "game/vocabulary/stat_name.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv {

/// Upgrade levels and the stats that follow from them.
namespace EventManager::Upgrade {

inline Event<UpgradeType> OnUpgradeIncreased;
inline Event<StatName> OnStatUpdated;
/// A reward grants this bonus.
inline Event<const StatEventData&> OnAddStatEventData;
inline Event<ConverterUpgradeType> OnConverterUpgradePurchased;

}  // namespace EventManager::Upgrade

}  // namespace zarv
