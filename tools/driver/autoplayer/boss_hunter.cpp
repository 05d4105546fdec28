#include "driver/autoplayer/boss_hunter.h"

#include "driver/autoplayer/hunter.h"
#include "game/app/events/boss_hunt_events.h"
#include "game/bosshunt/boss_hunt_screens.h"
#include "game/economy/experience/experience_manager.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/bosses/boss_hunt_manager.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/core/enemy_local_data.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/player/controller/player_component_handler.h"
#include "game/player/controller/player_controller.h"
#include "game/player/health/health.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {
namespace {

/// Below this share of its health it breaks off a fight, and it starts one only with the second: a boss is not met
/// half healed, nor waited for.
constexpr float kBrave = 0.45f;
constexpr float kHealed = 0.9f;

float HealthShare() {
    const PlayerController* player = FindInScenes<PlayerController>();
    if (!player || !player->componentHandler || !player->componentHandler->playerHealth) return 0;
    const Health& health = *player->componentHandler->playerHealth;
    return health.MaxHealth() > 0 ? health.CurrentHealth() / health.MaxHealth() : 0;
}

/// What is left of the catch of the boss that a tentacle holds, as a share; none while no boss is held.
std::optional<float> HeldBossLeft() {
    for (BossController* boss : FindAllInScenes<BossController>()) {
        const EnemyLocalData& data = boss->GetLocalData();
        if (data.tentacle && data.ui) return data.ui->GetRemainingCatchingFishDurationAsPercent() / 100;
    }
    return std::nullopt;
}

bool IsBoss(EnemyType type) {
    return type == EnemyType::Brumaloth_1 || type == EnemyType::Brumaloth_2 || type == EnemyType::Brumaloth_3 ||
           type == EnemyType::CrabBoss;
}

/// The hunts of that kind's lodge that are done; 0 for a boss that no lodge counts, such as the crab boss.
int HuntsDone(const EnemyConfigs& kind) {
    const BossHuntConfigsCollection* hunts = BossHuntManager::Collection();
    if (!hunts || !hunts->GetConfigByType(kind.bossHuntType)) return 0;
    return BossHuntManager::GetData(kind.bossHuntType)->huntCount;
}

/// A lair places its boss a while after it is switched on; this is long enough for that, not for the next hunt.
constexpr double kSecondsToAwaitABoss = 45;
constexpr double kSecondsForsaken = 300;
/// Within this of a lair's middle the creature is at it.
constexpr float kAtTheLair = 6;

const BossController* CatchableBoss(const SpawnerSystem& lair) {
    for (const Ref<IEnemy>& member : lair.enemyContainer.GetActiveEnemies()) {
        if (const auto* boss = member->GetSceneObject().Find<BossController>(); boss && boss->IsCatchable())
            return boss;
    }
    return nullptr;
}

}  // namespace

BossHunter::BossHunter(Hands& hands) : Errand(hands) {
    EventManager::BossHunt::OnHuntCompleted.Add(this, [this](BossHuntTypes type) {
        if (type == BossHuntTypes::CrabBoss) hasBeatenTheCrab = true;
    });
}

bool BossHunter::IsWorthAHunt(EnemyType type) const {
    if (type == EnemyType::CrabBoss) return !hasBeatenTheCrab;
    const int hunts = BossHuntManager::GetData(BossHuntTypes::Brumaloth)->huntCount;
    return hunts == 0 ||
           BossHuntExtensions::GetEnemyTypeByCount(hunts) != BossHuntExtensions::GetEnemyTypeByCount(hunts - 1);
}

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

std::optional<BossHunter::Quarry> BossHunter::NearestBoss() const {
    const Vec3 here = PlayerController::GetAgentPosition();
    // Most lairs are prey's: the collection is looked up once, and only for a boss's.
    Asset<EnemyCollection> kinds;
    std::optional<Quarry> nearest;
    std::optional<std::pair<int, float>> nearestRank;
    for (const SpawnerSystem* lair : FindAllInScenes<SpawnerSystem>()) {
        if (!IsBoss(lair->GetEnemyType())) continue;
        if (!kinds) kinds = EnemyExtensions::GetEnemyCollection();
        const EnemyConfigs* kind = kinds->GetEnemy(lair->GetEnemyType());
        if (!kind || ExperienceManager::GetCurrentLevel() < kind->enemyLevel || !IsWorthAHunt(lair->GetEnemyType()))
            continue;
        if (const auto forsaken = forsakenUntil.find(lair);
            forsaken != forsakenUntil.end() && Time::Now() < forsaken->second)
            continue;
        // A lair whose assets stay loaded after the creature has left is switched off all the same, and empty; it is
        // the lair's place that brings its boss back.
        const BossController* boss = CatchableBoss(*lair);
        const Vec3 place = boss ? boss->Position() : lair->GetTransform().Position();
        if (!Hunter::CanSwimTo(place)) continue;
        // The boss hunted least comes first, so that a lodge's next boss does not keep it from the others.
        const std::pair rank(HuntsDone(*kind), glm::distance(place, here));
        if (!nearestRank || rank < *nearestRank) {
            nearest = Quarry{place, lair};
            nearestRank = rank;
        }
    }
    return nearest;
}

void BossHunter::Await(const SpawnerSystem& lair) {
    if (awaited != &lair) {
        awaited = &lair;
        awaitedSince = Time::Now();
    } else if (Time::Now() > awaitedSince + kSecondsToAwaitABoss) {
        forsakenUntil[&lair] = Time::Now() + kSecondsForsaken;
        awaited = nullptr;
    }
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
    // A boss that is nearer its end than the creature is held on to, however hurt the creature is.
    const float health = HealthShare();
    const std::optional<float> held = HeldBossLeft();
    isFighting = isFighting ? health >= kBrave || (held && *held < health) : health >= kHealed;
    if (!isFighting) return {};
    const std::optional<Quarry> quarry = NearestBoss();
    if (!quarry) return {};
    if (!held && CapacityManager::CurrentCapacity() > CapacityManager::MaxCapacity() / 2) {
        if (porter.Sell()) return "emptying the stomach for a boss";
    }
    if (CatchableBoss(*quarry->lair)) {
        awaited = nullptr;
    } else if (FlatDistance(PlayerController::GetAgentPosition(), quarry->place) < kAtTheLair) {
        Await(*quarry->lair);
        hands.Rest();
        return "waiting for a boss";
    }
    hands.SwimToward(quarry->place, 2);
    return "hunting a boss";
}

}  // namespace zarv
