/*
 * Applies stats and market upgrades to the creature's body and tentacles, once in `Initialise` and
 * again when an upgrade event arrives. The catching radius sets the scales and the reach, the
 * tentacle stat sets how many bodies are shown and their headings, and the ghost level sets which
 * tentacles get that type. `tentacles` and `tentaclesBodies` are matched by index, so they must be
 * in the same order. Each frame, the indicator follows whether a tentacle is busy.
 */
#include "game/player/tentacles/player_tentacles.h"

#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "game/app/events/player_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/market/b_market_bus_system.h"
#include "game/economy/market/black_market_manager.h"
#include "game/player/stat_value.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {

namespace {

constexpr double kStartingBodyScale = 0.6;
constexpr float kLargestBodyScale = 1.3f;
/// A tentacle of this scale reaches as far as this radius.
constexpr double kReferenceTentacleScale = 0.65;
constexpr double kReferenceRadius = 2.75;

// Scales the body in proportion to the radius, from 0.6 at the stat's initial value. Twice that
// value gives 1.2; 2.5 times would give 1.5 and is held at 1.3. `BodyGrowth` therefore stays
// between 1 and about 2.17.
float BodyScale() {
    const IStatItem& stat = StatManager::GetStatByName(StatName::CatchingRadius);
    const auto bodyScale = static_cast<float>(stat.Value() * kStartingBodyScale / stat.FakeInitialValue());
    return std::clamp(bodyScale, static_cast<float>(kStartingBodyScale), kLargestBodyScale);
}

}  // namespace

float BodyGrowth() {
    return BodyScale() / static_cast<float>(kStartingBodyScale);
}

void PlayerTentacles::Describe(Fields& fields) {
    fields("indicator", indicator)("body", body)("tentaclesBodies", tentaclesBodies)("tentacles", tentacles);
    fields("attackActiveTimer", attackActiveTimer)("restingAngles", restingAngles);
}

void PlayerTentacles::Initialise(PlayerLocalData& data, RDataBlackMarket& blackMarket) {
    localData = data;
    for (const Ref<TentacleController>& tentacle : tentacles) tentacle->Initialise(data);
    // Must come before `TentacleTypeUpgrade`, which hands out types from this mapping. Length has
    // no call of its own here, because `TentacleCountUpgrade` ends with it.
    TentacleMappingLoad(blackMarket);
    MoveSpeedUpgrade();
    TentacleCountUpgrade();
    TentacleTypeUpgrade();
    EventManager::Upgrade::OnStatUpdated.Add(this, &PlayerTentacles::OnUpgradeIncreased);
    BMarketBusSystem::OnBlackMarketUpgradePurchased.Add(this, &PlayerTentacles::OnBlackMarketUpgradePurchased);
}

void PlayerTentacles::OnUpdate() {
    if (HasAttack()) {
        // Restarted on every busy frame, so the countdown begins only once no tentacle is busy.
        currentTimer = attackActiveTimer;
        indicator->Activate();
        return;
    }
    // A full stomach skips the countdown and turns the indicator off in the same frame.
    currentTimer = CapacityManager::IsFullCapacity() ? 0 : currentTimer - Time::Delta();
    if (currentTimer <= 0) indicator->Inactivate();
}

bool PlayerTentacles::HasAttack() const {
    return !CapacityManager::IsFullCapacity() && std::ranges::any_of(tentacles, [](const auto& tentacle) {
        return tentacle->GetObject().ActiveInHierarchy() && tentacle->State() != TentacleState::Idle &&
               tentacle->State() != TentacleState::Carry;
    });
}

void PlayerTentacles::MoveSpeedUpgrade() {
    localData->agentMovementSpeed = static_cast<float>(StatValue(StatName::MoveSpeed));
}

void PlayerTentacles::TentacleLengthUpgrade() {
    const double radius = StatManager::GetStatByName(StatName::CatchingRadius).Value();
    body->SetLocalScale(Vec3(BodyScale()));

    // In proportion to the radius and, unlike the body, without a limit: a radius of 5.5, twice
    // the reference, gives 1.3. Hidden tentacles are scaled too.
    const auto tentacleScale = static_cast<float>(radius * kReferenceTentacleScale / kReferenceRadius);
    for (const Ref<Transform>& tentacleBody : tentaclesBodies) tentacleBody->SetLocalScale(Vec3(tentacleScale));
    for (const Ref<TentacleController>& tentacle : tentacles)
        tentacle->LengthUpdatedForUpgrade(static_cast<float>(radius));
}

void PlayerTentacles::TentacleCountUpgrade() {
    const int bodies = static_cast<int>(tentaclesBodies.size());
    // With 9 bodies at most 8 are shown, even if the stat says 12.
    const int shown = std::min(Saturate<int>(StatValue(StatName::CatchingTentacles)), bodies - 1);
    for (int i = 0; i < bodies; ++i) tentaclesBodies[i]->GetObject().SetActive(i < shown);
    SpreadEvenly(shown);
    TentacleLengthUpgrade();
}

void PlayerTentacles::SpreadEvenly(int shown) {
    // Picks the list whose length equals the number shown. If there is none, the tentacles keep
    // the headings they have.
    const auto angles = std::ranges::find(restingAngles, shown, std::ranges::ssize);
    if (angles == restingAngles.end()) return;
    for (int i = 0; i < shown; ++i) {
        const Quat atRest = FromEuler(kUp * (*angles)[i]);
        tentacles[i]->tentacleLocalData.initialRotation = atRest;
        // Only an idle tentacle is turned at once; a busy one keeps its present rotation and just
        // has the new resting one recorded.
        if (tentacles[i]->State() == TentacleState::Idle) tentaclesBodies[i]->SetLocalRotation(atRest);
    }
}

void PlayerTentacles::TentacleTypeUpgrade() {
    for (int i = 0; i < std::ssize(tentacles); ++i) {
        TentacleController& tentacle = *tentacles[i];
        // Rebuilt from scratch, so repeated calls add no duplicates. With a ghost level of 2,
        // tentacles 0 and 1 get `None` and `GhostTentacle`, and the others only `None`. The
        // mapping's own `None` entry has count 0 and adds nothing.
        tentacle.tentacleTypes = {TentacleType::None};
        for (const auto& [type, count] : tentacleTypeMapping) {
            if (i < count && !tentacle.Holds(type)) tentacle.tentacleTypes.push_back(type);
        }
    }
}

int PlayerTentacles::GetTentacleLevel(TentacleType type) const {
    const auto entry = tentacleTypeMapping.find(type);
    return entry == tentacleTypeMapping.end() ? 0 : entry->second;
}

void PlayerTentacles::SetTentacleLevel(TentacleType type, int level) {
    // Ignores a type that `TentacleMappingLoad` did not enter; `GetTentacleLevel` reports 0 for
    // such a type.
    if (tentacleTypeMapping.contains(type)) tentacleTypeMapping[type] = level;
}

void PlayerTentacles::TentacleMappingLoad(RDataBlackMarket& blackMarket) {
    const int ghosts = blackMarket.GetUpgradeDetails(BlackMarketUpgradeType::GhostTentacleCount).currentUpgradeLevel;
    tentacleTypeMapping = {{TentacleType::None, 0}, {TentacleType::GhostTentacle, ghosts}};
}

void PlayerTentacles::OnUpgradeIncreased(StatName stat) {
    switch (stat) {
        case StatName::CatchingRadius: return TentacleLengthUpgrade();
        case StatName::CatchingTentacles: return TentacleCountUpgrade();
        case StatName::MoveSpeed: return MoveSpeedUpgrade();
        default: return;
    }
}

void PlayerTentacles::OnBlackMarketUpgradePurchased(BlackMarketUpgradeType upgrade) {
    if (upgrade != BlackMarketUpgradeType::GhostTentacleCount) return;
    // The level goes in first, then the types are rebuilt from it, and the event comes last so
    // that its listeners find the new types in place.
    SetTentacleLevel(TentacleType::GhostTentacle, BlackMarketManager::GetUpgradeDetails(upgrade).currentUpgradeLevel);
    TentacleTypeUpgrade();
    EventManager::Player::OnPlayerGraphicsUpdated.Invoke();
}

}  // namespace zarv
