#include "driver/autoplayer/boss_hunter.h"

#include "driver/autoplayer/hunter.h"
#include "game/bosshunt/boss_hunt_screens.h"
#include "game/economy/experience/experience_manager.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/player/controller/player_component_handler.h"
#include "game/player/controller/player_controller.h"
#include "game/player/health/health.h"

namespace zarv {
namespace {

/// Below this share of its health it leaves the bosses alone until it has healed.
constexpr float kBrave = 0.45f;

bool IsStrong() {
    const PlayerController* player = FindInScenes<PlayerController>();
    if (!player || !player->componentHandler || !player->componentHandler->playerHealth) return false;
    const Health& health = *player->componentHandler->playerHealth;
    return health.CurrentHealth() >= health.MaxHealth() * kBrave;
}

bool IsBoss(EnemyType type) {
    return type == EnemyType::Brumaloth_1 || type == EnemyType::Brumaloth_2 || type == EnemyType::Brumaloth_3 ||
           type == EnemyType::CrabBoss;
}

/// Where to go for the nearest boss whose level the creature has reached: the boss itself when its lair is loaded,
/// or else the lair, which loads as the creature comes near. A lair that waits to place its next boss is skipped.
std::optional<Vec3> NearestBoss() {
    const Vec3 here = PlayerController::GetAgentPosition();
    std::optional<Vec3> nearest;
    for (const SpawnerSystem* lair : FindAllInScenes<SpawnerSystem>()) {
        const EnemyConfigs* kind = EnemyExtensions::GetEnemyCollection()->GetEnemy(lair->GetEnemyType());
        if (!IsBoss(lair->GetEnemyType()) || !kind || ExperienceManager::GetCurrentLevel() < kind->enemyLevel) continue;
        std::optional<Vec3> place;
        const SpawnerActivity* activity = lair->GetSpawnerActivity();
        if (activity && !activity->IsLoaded()) place = lair->GetTransform().Position();
        for (const Ref<IEnemy>& member : lair->enemyContainer.GetActiveEnemies()) {
            if (const auto* boss = member->GetSceneObject().Find<BossController>(); boss && boss->IsCatchable()) {
                place = boss->Position();
            }
        }
        if (!place || !Hunter::CanSwimTo(*place)) continue;
        if (!nearest || glm::distance(*place, here) < glm::distance(*nearest, here)) nearest = place;
    }
    return nearest;
}

}  // namespace

Deed BossHunter::UsePanel() {
    const auto* panel = FindInScenes<BossHuntCanvasSpace>();
    if (!panel || !panel->view->IsShown()) return {};
    for (const BossHuntUIUpgradeElement* upgrade : FindAllInScenes<BossHuntUIUpgradeElement>()) {
        // An unaffordable level would send it to the shop.
        if (!upgrade->IsPurchaseAvailable()) continue;
        if (const Deed deed = Press(fmt::format("{}/Buy", EnumName(upgrade->UpgradeType())))) return deed;
    }
    return Press("HuntPanel/Close");
}

Deed BossHunter::Pursue() {
    if (const Deed deed = Weaken()) return deed;
    return Fight();
}

Deed BossHunter::Weaken() {
    BossHuntController* lodge = FindInScenes<BossHuntController>();
    if (!lodge || !lodge->LocalData().HasPurchasable()) return {};
    const Vec3 place = lodge->GetTransform().Position();
    if (!Hunter::CanSwimTo(place) || !NearestBoss()) return {};
    if (const Deed deed = Press("Lodge/WorldButton/Button")) return deed;
    hands.SwimToward(place, 1);
    return "going to the hunters' lodge";
}

Deed BossHunter::Fight() {
    if (!IsStrong()) return {};
    const std::optional<Vec3> boss = NearestBoss();
    if (!boss) return {};
    hands.SwimToward(*boss, 2);
    return "hunting a boss";
}

}  // namespace zarv
