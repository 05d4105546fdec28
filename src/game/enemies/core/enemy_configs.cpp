/*
 * Pairs each field of an enemy kind with its name, in the order of declaration, so that code
 * holding a `Fields` can reach them without knowing the struct. The names are strings that the
 * compiler does not check against the members, so a renamed or added member has to be followed up
 * here by hand.
 */
#include "game/enemies/core/enemy_configs.h"

namespace zarv {

void EnemyConfigs::Describe(Fields& fields) {
    fields("enemyTemplate", enemyTemplate)("enemyType", enemyType)("bossHuntType", bossHuntType);
    fields("enemyLevel", enemyLevel)("specialConfigs", specialConfigs)("enemyArea", enemyArea);
    fields("enemySprite", enemySprite)("isFlyEnemy", isFlyEnemy)("catchType", catchType)("regenType", regenType);
    fields("isPowerReviewEnemy", isPowerReviewEnemy)("isUneffectedByTime", isUneffectedByTime);
    fields("isSpecialEnemy", isSpecialEnemy)("showLevelUpScreen", showLevelUpScreen);
    fields("needTentacleType", needTentacleType)("escapeSpeedAmount", escapeSpeedAmount)("caughtReset", caughtReset);
    fields("enemyReactionType", enemyReactionType)("isBoss", isBoss)("bossType", bossType);
    fields("enemyCatchingType", enemyCatchingType)("minCatchDuration", minCatchDuration);
}

}  // namespace zarv
