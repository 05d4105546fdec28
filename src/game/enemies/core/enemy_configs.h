#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/enemies/core/enemy_kinds.h"
#include "game/enemies/core/special_config.h"
#include "game/player/tentacles/tentacle_type.h"
#include "game/vocabulary/boss_hunt.h"
#include "game/vocabulary/boss_type.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// One kind of enemy; an asset that all of the kind share and none writes. How it moves and fights is tuned on the
/// behaviours of its template.
struct EnemyConfigs {
    Template enemyTemplate;
    EnemyType enemyType = EnemyType::Bass;
    /// The hunt that its death completes.
    BossHuntTypes bossHuntType = BossHuntTypes::None;
    /// Counted from 0, like the player's.
    int enemyLevel = 0;
    SpecialConfig specialConfigs;
    EnemyArea enemyArea = EnemyArea::CoralSea;
    Sprite enemySprite;
    bool isFlyEnemy = false;
    CatchType catchType = CatchType::Tentacle | CatchType::CrabClaws;
    RegenType regenType = RegenType::Default;
    /// Its catch bar says how hard the catch will be.
    bool isPowerReviewEnemy = false;
    /// The catch takes the base duration whatever the stats.
    bool isUneffectedByTime = false;
    /// Hunted only while no ordinary prey is in reach.
    bool isSpecialEnemy = false;
    bool showLevelUpScreen = true;
    TentacleType needTentacleType = TentacleType::None;
    /// 0 marks a kind that stays where it was put.
    float escapeSpeedAmount = 3;
    /// The seconds in which the catch bar refills.
    float caughtReset = 0;
    EnemyReactionType enemyReactionType = EnemyReactionType::Reckless;
    bool isBoss = false;
    BossType bossType = BossType::Tentarch;
    EnemyCatchingType enemyCatchingType = EnemyCatchingType::Standard;
    float minCatchDuration = 0.1f;

    bool CanCatch(CatchType weapon) const { return HasFlags(catchType, weapon); }
    void Describe(Fields& fields);
};

}  // namespace zarv
