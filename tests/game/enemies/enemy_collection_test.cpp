/*
 * Checks the queries of the enemy collection, first on a small hand-made list and then on the
 * shipped one. The second test spawns each kind up to Boss, lets them all swim and compares their
 * movement with their config.
 */
#include "game/enemies/enemy_test.h"

namespace zarv {
namespace {

using enum EnemyType;
using testing::ElementsAre;

std::vector<EnemyType> Types(const EnemyCollection::Kinds& kinds) {
    std::vector<EnemyType> types;
    for (const EnemyConfigs* kind : kinds) types.push_back(kind->enemyType);
    return types;
}

TEST(EnemyCollectionQueries, FilterByLevelAndKeepTheListsOrder) {
    EnemyCollection collection;
    const auto add = [&](EnemyType type, int level) -> EnemyConfigs& {
        // The reference points to the shared object and not into the list, so it stays valid while
        // the list grows.
        EnemyConfigs& kind = *collection.enemyConfigs.emplace_back(std::make_shared<EnemyConfigs>());
        kind.enemyType = type;
        kind.enemyLevel = level;
        kind.specialConfigs.dropList = {{CurrencyType::c_pearl, 1}};
        return kind;
    };
    add(Tuna, 1);
    add(Boss, 1).isBoss = true;
    add(Anchor, 0).isUneffectedByTime = true;
    add(Bass, 0).specialConfigs.dropList.clear();
    add(Whale, 2);
    // Whale becomes the fallback. Koi is not listed, so its capacity reaction takes Whale's level
    // 2, whereas asking for its reference throws.
    collection.defaultEnemyConfig = collection.enemyConfigs.back();

    // The plain level query takes levels up to 1 and leaves out Boss, Anchor and the higher Whale.
    EXPECT_THAT(Types(collection.GetEnemiesByLevel(1)), ElementsAre(Tuna, Bass));
    EXPECT_THAT(Types(collection.GetEnemiesByExactLevel(1)), ElementsAre(Tuna));
    // Bosses and anchors count here, but Bass has no pearl. Lower levels come first, so Anchor
    // precedes Tuna although it was added later.
    EXPECT_THAT(Types(collection.GetEnemiesByCurrencyAndLevel(CurrencyType::c_pearl, 1)),
                ElementsAre(Anchor, Tuna, Boss));
    EXPECT_EQ(collection.GetEnemyLevelCapacityReaction(Koi).level, 2);
    EXPECT_THROW(collection.GetEnemyReference(Koi), ArgumentError);
}

using Roster = EnemyTest;

TEST_F(Roster, EveryKindOfTheCoralSeaHasATemplateOfItsOwnAndSwims) {
    StartAtLevel(2);
    std::vector<Ref<BaseEnemyController>> everyone;
    for (const EnemyType type : EnumValues<EnemyType>()) {
        // Relies on the order of the enum: kinds declared after Boss are not part of this roster.
        if (type > Boss) break;
        ASSERT_TRUE(EnemyExtensions::GetEnemyCollection()->GetEnemy(type)) << EnumName(type);
        everyone.emplace_back(Spawn(type, {0, 0, 28}, 6));
        EXPECT_EQ(everyone.back()->Type(), type);
        EXPECT_EQ(everyone.back()->GetLocalData().body.Get(), &everyone.back()->GetTransform()) << EnumName(type);
        EXPECT_GE(everyone.back()->GetCapacity(), 1) << EnumName(type);
    }
    Wait(4);
    for (const Ref<BaseEnemyController>& enemy : everyone) {
        const bool hasMoved = FlatDistance(enemy->Position(), kLagoon + Vec3(0, 0, 28)) > 0;
        // Holds both ways: a kind with an escape speed must have left its spot, and one without
        // must not have moved at all.
        EXPECT_EQ(hasMoved, enemy->GetConfig().escapeSpeedAmount != 0) << EnumName(enemy->Type());
    }

    for (int level = 0; level < 7; ++level) {
        EnemyCollection::Kinds kinds = EnemyExtensions::GetEnemyCollection()->GetEnemiesByExactLevel(level);
        std::erase_if(kinds, [](const EnemyConfigs* kind) { return kind->isSpecialEnemy; });
        EXPECT_GE(kinds.size(), 4) << level;
        // Fighters must be present from level 2 on and absent at levels 0 and 1.
        EXPECT_EQ(std::ranges::count(kinds, EnemyReactionType::Fighter, &EnemyConfigs::enemyReactionType) > 0,
                  level >= 2)
            << level;
    }
    EXPECT_TRUE(EnemyExtensions::IsLevelSufficientForEnemy(Koi));
    EXPECT_FALSE(EnemyExtensions::IsLevelSufficientForEnemy(Salmon));
    EXPECT_FALSE(EnemyExtensions::IsLevelSufficientForEnemy(DemonLava));
}

}  // namespace
}  // namespace zarv
