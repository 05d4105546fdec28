/*
 * Decides step by step between hunting and going home. Pursue picks a ground by its appeal and
 * takes prey of that level or higher wherever it comes in sight, while HuntIn keeps to one area's
 * own; both ask GoHomeIfDue before they Chase. A call makes a limited number of strokes and
 * returns, so the chosen ground and the retreat are remembered between calls. CanSwimTo also
 * answers for other errands.
 */
#include "driver/autoplayer/hunter.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/hierarchy_revision.h"
#include "game/app/levels/base_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/stats/stat_manager.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/player/controller/player_component_handler.h"
#include "game/player/controller/player_controller.h"
#include "game/player/health/health.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {
namespace {

constexpr float kRetreatBelowHealth = 0.4f;
constexpr float kReturnAboveHealth = 0.9f;
/// With less than one of these left, most prey no longer fits and gets in the way of the rest.
constexpr int kPartsOfAStomach = 14;
/// How far a player sees prey.
constexpr float kSight = 16;
/// The share of its reach that the creature closes in to.
constexpr float kClosingIn = 0.55f;
constexpr double kSecondsLoyalToAGround = 6;
/// The distance at which a ground looks half as good.
constexpr float kHalvingDistance = 90;

Vec3 Here() {
    return PlayerController::GetAgentPosition();
}

int RoomLeft() {
    return CapacityManager::MaxCapacity() - CapacityManager::CurrentCapacity();
}

bool IsEdible(const EnemyConfigs& kind) {
    return kind.enemyLevel <= ExperienceManager::GetCurrentLevel() && !kind.isBoss && !kind.isSpecialEnemy &&
           kind.specialConfigs.capacityValue <= CapacityManager::MaxCapacity();
}

const EnemyConfigs* KindOf(const SpawnerSystem& area) {
    return area.Collection().GetEnemy(area.GetEnemyType());
}

// Zero rules a ground out. One level more is worth 2^1.5, about 2.8 times as much, and so is eight
// times the stock. Level 2 with 4 in stock is worth 8 * 2 = 16, which a distance of 90 halves to
// 8.
float Appeal(const SpawnerSystem& area) {
    const EnemyConfigs* kind = KindOf(area);
    if (!kind || !IsEdible(*kind) || area.spawnerType != SpawnerType::Standard) return 0;
    // An area that is not active is rated as if it were full.
    const float stock =
        area.GetIsActive() ? static_cast<float>(area.GetActiveEnemyCount()) : static_cast<float>(area.maxCount);
    const float worth = std::exp2(static_cast<float>(kind->enemyLevel) * 1.5f) * std::sqrt(stock);
    return worth / (1 + FlatDistance(Here(), area.GetTransform().Position()) / kHalvingDistance);
}

/// Prey above the creature's level keeps a tentacle busy for as long as it is within reach. One such, once no
/// tentacle is left for anything else.
const BaseEnemyController* HopelessCatch(const std::vector<BaseEnemyController*>& creatures) {
    const auto isHopeless = [](const BaseEnemyController* prey) {
        return prey->IsTentacleCaught() && prey->GetLevel() > ExperienceManager::GetCurrentLevel();
    };
    const double tentacles = StatManager::GetStatByName(StatName::CatchingTentacles).Value();
    const auto busy = static_cast<double>(std::ranges::count_if(creatures, isHopeless));
    // The test for busy > 0 keeps find_if from coming up empty where there are no tentacles at
    // all. With two tentacles, one hopeless catch still leaves the other to hunt with.
    return busy > 0 && busy >= tentacles ? *std::ranges::find_if(creatures, isHopeless) : nullptr;
}

std::optional<Vec3> NearestBase() {
    std::optional<Vec3> nearest;
    for (const BaseManager* base : FindAllInScenes<BaseManager>()) {
        const Vec3 place = base->GetTransform().Position();
        if (!nearest || FlatDistance(Here(), place) < FlatDistance(Here(), *nearest)) nearest = place;
    }
    return nearest;
}

}  // namespace

bool Hunter::CanSwimTo(Vec3 place) {
    // Many counters, lairs and prey are asked after in one decision, often the same place for several wishes; the
    // answers hold for as long as the creature, the frame and the scenes stay as they are.
    struct KnownWays {
        std::uint64_t revision = 0;
        std::int64_t frame = -1;
        Vec3 from{0};
        std::vector<std::pair<Vec3, bool>> ways;
    };
    // One store serves all callers and is emptied as soon as revision, frame or position differs.
    // Within it, a place is found again only if it is exactly equal.
    static KnownWays known;
    const Vec3 here = Here();
    const std::uint64_t revision = HierarchyRevision();
    const std::int64_t frame = Time::FrameCount();
    if (known.revision != revision || known.frame != frame || known.from != here) {
        known = {.revision = revision, .frame = frame, .from = here, .ways = {}};
    }
    const auto way = std::ranges::find(known.ways, place, &std::pair<Vec3, bool>::first);
    if (way != known.ways.end()) return way->second;
    const bool isOpen = Navigation::CanReach(here, place);
    known.ways.emplace_back(place, isOpen);
    return isOpen;
}

Deed Hunter::Pursue() {
    const SpawnerSystem* area = BestGround();
    if (!area) return {};
    const EnemyConfigs& kind = *KindOf(*area);
    if (const Deed deed = GoHomeIfDue(kind.specialConfigs.capacityValue)) return deed;
    // Prey from any area will do, but what is below the ground's level is passed over, so that it
    // is not sought out at the cost of room in the stomach.
    return Chase(*area, [&](const BaseEnemyController& prey) {
        return IsEdible(prey.GetConfig()) && prey.GetLevel() >= kind.enemyLevel;
    });
}

Deed Hunter::HuntIn(const SpawnerSystem& area) {
    const EnemyConfigs* kind = KindOf(area);
    // Bosses and special enemies are not turned down here, as they are in Pursue.
    if (!kind || kind->specialConfigs.capacityValue > CapacityManager::MaxCapacity()) return {};
    if (kind->enemyLevel > ExperienceManager::GetCurrentLevel() || !CanSwimTo(area.GetTransform().Position()))
        return {};
    if (const Deed deed = GoHomeIfDue(kind->specialConfigs.capacityValue)) return deed;
    return Chase(area, [&](const BaseEnemyController& prey) { return prey.Spawner() == &area; });
}

Deed Hunter::GoHomeIfDue(int roomNeeded) {
    const Health& health =
        *PlayerController::GetPlayerTransform()->Root().FindInChildren<Health>(Search::IncludeInactive);
    // The bar depends on the present state: with 100 health at most, it flees below 40 and goes on
    // until it has 90 again. A single bar would have it turn back and forth around that value.
    isRetreating =
        health.CurrentHealth() < health.MaxHealth() * (isRetreating ? kReturnAboveHealth : kRetreatBelowHealth);
    // With a capacity of 140, having less than 10 left sends it home even if the prey needs only
    // 3.
    if (!isRetreating && RoomLeft() >= std::max(roomNeeded, CapacityManager::MaxCapacity() / kPartsOfAStomach))
        return {};
    return Sell();
}

Deed Hunter::Sell() {
    const std::optional<Vec3> base = NearestBase();
    if (!base) return {};
    if (hands.SwimToward(*base, 1) && CapacityManager::CurrentCapacity() > 0) {
        // What is caught while lying on the base is sold only by coming in again.
        constexpr float kOffTheBase = 9;
        constexpr int kMostStrokes = 20;
        // It backs out for at most 20 strokes, so a blocked way cannot hold it here; the next call
        // that sells swims in again.
        for (int stroke = 0; stroke < kMostStrokes && !hands.SwimToward(*base - kForward * kOffTheBase, 1); ++stroke) {
        }
    }
    return isRetreating ? "fleeing home" : "swimming home to sell";
}

Deed Hunter::Chase(const SpawnerSystem& area, const std::function<bool(const BaseEnemyController&)>& isWanted) {
    const std::vector<BaseEnemyController*> creatures = FindAllInScenes<BaseEnemyController>();
    if (const BaseEnemyController* held = HopelessCatch(creatures)) {
        // Swimming off is what takes the prey out of reach; without a base the creature is sent to
        // where it already is, which only lets go of the stick.
        hands.SwimToward(NearestBase().value_or(Here()), 1);
        return fmt::format("shaking off {}", held->Type());
    }

    const Vec3 middle = area.GetTransform().Position();
    const BaseEnemyController* nearest = nullptr;
    // Starts as the limit of sight and shrinks to the best distance so far, so one comparison
    // serves for both.
    float nearestDistance = kSight;
    for (const BaseEnemyController* prey : creatures) {
        const float distance = FlatDistance(Here(), prey->Position());
        if (distance >= nearestDistance || !prey->IsActive() || prey->GetCapacity() > RoomLeft()) continue;
        // The way there is asked for last, once the simpler tests have passed, to spare path
        // queries.
        if (!isWanted(*prey) || !CanSwimTo(prey->Position())) continue;
        nearest = prey;
        nearestDistance = distance;
    }

    const EnemyType kind = nearest ? nearest->GetConfig().enemyType : area.GetEnemyType();
    const auto reach = static_cast<float>(StatManager::GetStatByName(StatName::CatchingRadius).Value());
    // With a catching radius of 10 it closes in to 5.5, so that prey which drifts off a little is
    // still within reach.
    hands.SwimToward(nearest ? nearest->Position() : middle, reach * kClosingIn);
    return fmt::format("{} {}", nearest ? "hunting" : "looking for", kind);
}

const SpawnerSystem* Hunter::BestGround() {
    // Distance counts in the appeal, so choosing anew at each step could send the creature back
    // and forth between two grounds. When none was found, the next call searches again at once.
    if (ground && Time::Now() < groundChosenAt + kSecondsLoyalToAGround) return ground.Get();

    ground = nullptr;
    groundChosenAt = Time::Now();
    float best = 0;
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        const float appeal = Appeal(*area);
        if (appeal <= best || !CanSwimTo(area->GetTransform().Position())) continue;
        best = appeal;
        ground = area;
    }
    return ground.Get();
}

}  // namespace zarv
