#pragma once

#include "engine/core/event.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// What becomes of enemies.
namespace EventManager::Enemy {

/// The kind, and whether it is a flying enemy.
inline Event<EnemyType, bool> OnEnemyDead;

}  // namespace EventManager::Enemy

}  // namespace zarv
