/*
 * Plays the crab boss's throne in a running game and checks its opening, its reset after the boss
 * falls, and which boss bar is on show. The helpers look the arena up afresh in the loaded scenes,
 * so a test has to start the game before it calls them. Parts are found by name below the arena,
 * while the boss comes from its spawner's active enemies. The tests warp close to the arena and
 * then wait for the boss or its bar to appear.
 */
#include "engine/ui/ui_view.h"
#include "game/app/events/boss_hunt_events.h"
#include "game/app/zones/zone_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/bosses/boss_health_listener.h"
#include "game/enemies/bosses/boss_zone_keeper.h"
#include "game/enemies/bosses/crab_boss_controller.h"
#include "game/enemies/bosses/enemy_spawner_collection.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// King Carapax's throne in the Sunken Throne.
class CrabThrone : public DeepSeaTest {
protected:
    static Object& Arena() { return FindInScenes<CrabBossController>(Search::IncludeInactive)->GetObject(); }
    // A part that isn't found counts as not shown, so a renamed part would satisfy an
    // EXPECT_FALSE; the matching EXPECT_TRUE on the same name guards against that.
    static bool Shows(std::string_view part) {
        const Transform* found = Arena().GetTransform().FindDescendant(part);
        return found && found->GetObject().ActiveInHierarchy();
    }
    static float WeedHeight() { return Arena().GetTransform().FindDescendant("Left")->LocalPosition().y; }
    // Null while the lair has no active enemy, so wait for it to be non-null before dereferencing.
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
    // Multiplying by (1, 0, 1) clears the height and keeps x and z, so the sum sets y to exactly
    // -1.86: (3, -0.49, 5) becomes (3, -1.86, 5).
    weed.SetLocalPosition(weed.LocalPosition() * Vec3(1, 0, 1) + Vec3(0, -1.86f, 0));  // as the check leaves them

    // A completed hunt of another type must leave the weeds at -1.86; only the crab boss's fall,
    // below, brings them back to -0.49.
    EventManager::BossHunt::OnHuntCompleted.Invoke(BossHuntTypes::Brumaloth);
    Wait(0.5);
    EXPECT_NEAR(WeedHeight(), -1.86f, 0.01f) << "another hunt";

    Boss()->Dead();
    Wait(1);
    EXPECT_TRUE(Shows("Eye"));
    EXPECT_NEAR(WeedHeight(), -0.49f, 0.01f);
}

/// Whether a boss bar shows that belongs to a boss below that zone.
bool ShowsBarOf(const Object& zone) {
    for (const BossHealthListener* bar : FindAllInScenes<BossHealthListener>(Search::IncludeInactive)) {
        // An active object isn't enough: its view must be shown too.
        if (!bar->GetObject().ActiveInHierarchy() || !bar->GetObject().Find<UiView>()->IsShown()) continue;
        // The climb starts at the bar itself and ends past the root, where the parent is null.
        for (const Transform* at = &bar->GetTransform(); at; at = at->Parent()) {
            if (&at->GetObject() == &zone) return true;
        }
    }
    return false;
}

TEST_F(CrabThrone, ABossBarShowsInItsOwnBossesZoneAndNotInAnotherBossZone) {
    StartInTheDeepSea(15);
    // The Brumaloth's lair in the Magma Rift: the boss zone that is not the throne's.
    const auto zones = FindAllInScenes<BossZoneKeeper>(Search::IncludeInactive);
    // The projection yields null for a keeper with no crab controller above it, so this finds the
    // first zone outside the throne.
    const auto lair = std::ranges::find(
        zones, nullptr, [](const BossZoneKeeper* keeper) { return keeper->FindInParents<CrabBossController>(); });
    ASSERT_NE(lair, zones.end());
    const Object& rift = (*lair)->GetObject();
    const Object& den = Arena().GetTransform().FindDescendant("Den")->GetObject();

    WarpTo(rift.GetTransform().Position() + Vec3(0, 0, 9));
    ASSERT_TRUE(game->RunUntil([&] { return ShowsBarOf(rift); }, 60)) << "the Brumaloth's bar at its lair";

    // Straight from one boss zone into the next, as a warp does. The Brumaloth is still about for a moment.
    WarpTo(Arena().GetTransform().Position() + Vec3(0, 0, -14));
    // Latched over the whole wait, so a bar that appears and vanishes before the den's own bar
    // still fails the test.
    bool brumalothsBarCame = false;
    EXPECT_TRUE(game->RunUntil(
        [&] {
            brumalothsBarCame = brumalothsBarCame || ShowsBarOf(rift);
            return ShowsBarOf(den);
        },
        30));
    // One more second catches a wrong bar that comes up only after the right one.
    Wait(1);
    EXPECT_FALSE(brumalothsBarCame || ShowsBarOf(rift)) << "the Brumaloth's bar at the crab boss";
    EXPECT_EQ(FindInScenes<ZoneManager>()->CurrentZone(), ZoneTypes::Boss);
}

}  // namespace
}  // namespace zarv
