#include "game/app/events/boss_hunt_events.h"
#include "game/app/zones/zone_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/bosses/crab_boss_controller.h"
#include "game/enemies/bosses/enemy_spawner_collection.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// King Carapax's throne in the Sunken Throne.
class CrabThrone : public DeepSeaTest {
protected:
    static Object& Arena() { return FindInScenes<CrabBossController>(Search::IncludeInactive)->GetObject(); }
    static bool Shows(std::string_view part) {
        const Transform* found = Arena().GetTransform().FindDescendant(part);
        return found && found->GetObject().ActiveInHierarchy();
    }
    static float WeedHeight() { return Arena().GetTransform().FindDescendant("Left")->LocalPosition().y; }
    static BossController* Boss() {
        const SpawnerSystem* lair = EnemySpawnerCollection::GetSpawnerSystemByEnemyName(EnemyType::CrabBoss);
        const std::vector<Ref<IEnemy>> members = lair->enemyContainer.GetActiveEnemies();
        return members.empty() ? nullptr : members.front()->GetSceneObject().Find<BossController>();
    }
};

TEST_F(CrabThrone, StaysShutBelowItsLevelAndOpensWhenThePlayerGetsThere) {
    StartInTheDeepSea(14);
    EXPECT_FALSE(Shows("Den"));
    EXPECT_TRUE(Shows("Eye"));

    ExperienceManager::Gain(1e9F, false);
    Wait(1);
    ASSERT_TRUE(Shows("Den"));
    EXPECT_TRUE(Shows("Lair")) << "the opening wakes the lair";
    EXPECT_FALSE(Shows("Eye"));
    WarpTo(Arena().GetTransform().Position() + Vec3(0, 0, -14));
    EXPECT_TRUE(game->RunUntil([] { return Boss() != nullptr; }, 30));
}

TEST_F(CrabThrone, AnOpenedThroneLooksForItsBossOnceAtStartAndRaisesItsWeedsWhenTheBossFalls) {
    StartInTheDeepSea(15);
    ASSERT_TRUE(Shows("Den"));
    // Two seconds after the start the lair, far from the player, has placed no one yet.
    Wait(2.5);
    EXPECT_TRUE(Shows("Eye"));
    EXPECT_NEAR(WeedHeight(), -0.49f, 0.01f);

    WarpTo(Arena().GetTransform().Position() + Vec3(0, 0, -14));
    ASSERT_TRUE(game->RunUntil([] { return Boss() != nullptr; }, 30));
    Wait(1);
    EXPECT_EQ(FindInScenes<ZoneManager>()->CurrentZone(), ZoneTypes::Boss);
    Transform& weed = *Arena().GetTransform().FindDescendant("Left");
    weed.SetLocalPosition(weed.LocalPosition() * Vec3(1, 0, 1) + Vec3(0, -1.86f, 0));  // as the check leaves them

    EventManager::BossHunt::OnHuntCompleted.Invoke(BossHuntTypes::Brumaloth);
    Wait(0.5);
    EXPECT_NEAR(WeedHeight(), -1.86f, 0.01f) << "another hunt";

    Boss()->Dead();
    Wait(1);
    EXPECT_TRUE(Shows("Eye"));
    EXPECT_NEAR(WeedHeight(), -0.49f, 0.01f);
}

}  // namespace
}  // namespace zarv
