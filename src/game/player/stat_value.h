#pragma once

#include "game/economy/stats/stat_manager.h"

namespace zarv {

/// The stat with all its modifiers.
inline double StatValue(StatName name) {
    return StatManager::GetStatByName(name).Value();
}

}  // namespace zarv
