/*
 * Checks that the static calls of the companion manager read and write the store handed to it, and
 * fall back to defaults when that store has been destroyed.
 */
#include "game/companions/companion/companion_manager.h"
#include "game/persistence/persistence_test.h"

namespace zarv {
namespace {

class CompanionStore : public PersistenceTest {};

TEST_F(CompanionStore, TheManagerServesTheStoreItWasHandedAndNothingOnceThatStoreIsGone) {
    Start();
    // Construct hands over the store that the static calls below work on, so it must come before
    // them.
    Object::Create("Companions").Add<CompanionManager>().Construct(Data<RDataCompanion>());
    RizidData resting;
    resting.cooldownDuration = 40;
    CompanionManager::SetData(Companions::Rizid, resting);
    CompanionManager::SetBuildingData(
        Companions::Rizid,
        {.upgrades = NewList<RizidBuildingUpgradeData>({{RizidBuildingUpgradeTypes::Damage, 3, 30}})});
    ASSERT_TRUE(CompanionManager::GetData(Companions::Rizid));
    EXPECT_EQ(CompanionManager::GetData(Companions::Rizid)->cooldownDuration, 40);
    EXPECT_EQ(CompanionManager::GetRizidStatLevel(RizidBuildingUpgradeTypes::Damage), 3);

    // The data layer goes first when a game ends; the manager must not read the store it left behind.
    container.reset();
    EXPECT_FALSE(CompanionManager::GetData(Companions::Rizid));
    EXPECT_EQ(CompanionManager::GetBuildingData(Companions::Rizid), nullptr);
    // Without a store the level falls back to 1, not to the 3 written above.
    EXPECT_EQ(CompanionManager::GetRizidStatLevel(RizidBuildingUpgradeTypes::Damage), 1);
    // A write without a store must simply return; the test passes if nothing throws or crashes.
    CompanionManager::SetData(Companions::Rizid, RizidData{});
}

}  // namespace
}  // namespace zarv
