#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/vocabulary/boss_hunt.h"

namespace zarv {

/// Boss hunts.
namespace EventManager::BossHunt {

inline Event<BossHuntTypes> OnBossStatsChanged;
inline Event<BossHuntTypes> OnShowBossHunt;
inline Event<BossHuntTypes> OnHuntCompleted;
inline Event<> OnBossDead;
/// The health in per cent, and the same as text.
inline Event<float, std::string> OnBossHealthChanged;

}  // namespace EventManager::BossHunt

}  // namespace zarv
