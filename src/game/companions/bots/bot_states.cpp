/*
 * Carries out what a bot does in each state, hunters and gatherers taking different ways through
 * the same ones. A hunter picks a ground, chases one enemy there and goes idle again, until its
 * cargo is full or nothing is huntable and it heads home. A gatherer waits for the player to have
 * a catch, takes it over and brings it to a base. The states share their findings through
 * BotLocalData and hand over by setting State. Waits given a token from FreshToken end when their
 * state is left or entered again.
 */
#include "game/companions/bots/bot_states.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/bot_events.h"
#include "game/app/events/economy_events.h"
#include "game/app/levels/level_system.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/streaming/addressable_system.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/companions/bots/bot_agent.h"
#include "game/companions/bots/bot_controller.h"
#include "game/companions/bots/bot_shop_configs.h"
#include "game/companions/bots/capacity_system.h"
#include "game/economy/experience/experience_manager.h"
#include "game/enemies/core/enemy.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/player/controller/player_controller.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {

namespace {

/// The Coral Sea's hunters never take prey above this level, and the Deep Sea's always take up to the next.
constexpr int kCoralSeaLevelCap = 6;
constexpr int kDeepSeaLevelFloor = 7;
constexpr double kIdlePauseSeconds = 0.5;
constexpr double kSearchStepSeconds = 0.1;
constexpr double kArrivalCheckSeconds = 0.25;
constexpr double kBaseCheckSeconds = 0.1;
/// How far off the mesh a hunter's destination may be.
constexpr float kDestinationOnMesh = 1;

Task<> Wait(double seconds, CancellationToken token = {}) {
    co_await Delay(seconds, Clock::Scaled, std::move(token));
}

/// Whole milliseconds from `min` up to but not including `max`.
double RandomMilliseconds(int min, int max) {
    return Random::Range(min, max) / 1000.0;
}

// Spawnables of other kinds fail the cast and are left out. The pointers are borrowed from the
// level, so callers build the list anew after a wait instead of keeping it.
std::vector<SpawnerActivity*> HuntingGrounds(const Level& level) {
    std::vector<SpawnerActivity*> grounds;
    for (const Ref<IAddressableSpawnable>& spawnable : level.spawnerActivities) {
        if (auto* ground = dynamic_cast<SpawnerActivity*>(spawnable.Get())) grounds.push_back(ground);
    }
    return grounds;
}

/// The base of the Deep Sea takes bots once it allows them; every other bot unloads in the Coral Sea.
bool DeepSeaTakesBots() {
    const LevelProp* deepSea = LevelSystem::GetLevelDirectly(kDeepSeaArea);
    // A missing level, script or base counts as a refusal, which sends the bot to the Coral Sea.
    return deepSea && deepSea->level && deepSea->level->baseManager && deepSea->level->baseManager->canBotDrop;
}

}  // namespace

// At player level 9 a Coral Sea hunter takes prey up to 6; at player level 3 a Deep Sea hunter
// still takes prey up to 7.
int BotIdleState::MaxHuntedLevel(int area, int playerLevel) {
    return area == kCoralSeaArea ? std::min(playerLevel, kCoralSeaLevelCap) : std::max(playerLevel, kDeepSeaLevelFloor);
}

void BotIdleState::OnEnter() {
    if (!IsHunter()) {
        WaitForCatch(FreshToken()).Forget();
        return;
    }
    // Read once for each entry, so a level gained during the search counts from the next time the
    // hunter goes idle.
    _playerLevel = ExperienceManager::GetCurrentLevel();
    _maxLevel = MaxHuntedLevel(_localData.botArea, _playerLevel);
    _localData.botAgent->SetEnable(true);
    _localData.botAgent->Stop();
    PauseThenHunt().Forget();
}

Task<> BotIdleState::PauseThenHunt() {
    co_await Wait(kIdlePauseSeconds);
    // The forced load of the last ground is given up before the reference is cleared, since the
    // loader is reached through it.
    if (const Ref<SpawnerActivity> ground = _localData.targetSpawnerActivity) {
        AddressableSystem::Instance()->NeglectForcedLoader(ground->AddrLoader(), _localData.controller.Get());
    }
    _localData.targetSpawnerActivity = nullptr;
    _localData.target = nullptr;
    _localData.targetController = nullptr;
    CancelWaits();
    if (_localData.capacitySystem->GetRemainingCapacity() > 0) {
        SearchTarget(FreshToken()).Forget();
    } else {
        SetState(BotState::MovingToBase);
    }
}

Task<> BotIdleState::SearchTarget(CancellationToken token) {
    const Level& level = *_localData.levelScript;
    while (HuntingGrounds(level).empty()) co_await Wait(kSearchStepSeconds, token);
    co_await Wait(kSearchStepSeconds, token);
    std::vector<SpawnerActivity*> huntable;
    // The grounds are collected again because the level's list may have changed during the wait.
    // Each must suit the level limit, the room left in the cargo and the bot's sea.
    for (SpawnerActivity* ground : HuntingGrounds(level)) {
        if (ground->IsEnemyHuntableByBot(_maxLevel, _localData.capacitySystem->GetRemainingCapacity(),
                                         _localData.botArea)) {
            huntable.push_back(ground);
        }
    }
    // With nothing to hunt the bot goes home even if its cargo still has room.
    if (huntable.empty()) co_return SetState(BotState::MovingToBase);

    SpawnerActivity& ground = *huntable[Random::Range(0, static_cast<int>(huntable.size()))];
    _localData.targetSpawnerActivity = ground;
    // Shared with the callback, so the flag still exists if the load finishes after this wait was
    // cancelled.
    auto loaded = std::make_shared<bool>(false);
    AddressableSystem::Instance()->ForceLoadAndActivate(ground.AddrLoader(), _localData.controller.Get(),
                                                        [loaded] { *loaded = true; });
    co_await Until([loaded] { return *loaded; }, token);
    co_await Wait(kSearchStepSeconds, token);
    SetState(BotState::MovingToObjective);
}

Task<> BotIdleState::WaitForCatch(CancellationToken token) {
    // Drawn once for each entry, from 100 to 399 ms, and kept for every round of the loop.
    const double pause = RandomMilliseconds(100, 400);
    while (!CapacityManager::CanCarriageTransferrable()) {
        co_await Wait(pause, token);
        // Worked out again in each round, since the player may change sea, or the Deep Sea's base
        // may open to bots, while the gatherer waits.
        const LevelProp* home = LevelSystem::GetLevelDirectly(
            LevelSystem::CurrentLevelNoStatic() == kDeepSeaArea && DeepSeaTakesBots() ? kDeepSeaArea : kCoralSeaArea);
        if (home && home->level && home->level->baseManager) {
            _localData.botAgent->MoveToTarget(home->level->baseManager->GetTransform());
        }
    }
    SetState(BotState::MovingToObjective);
}

void BotMovingToObjectiveState::OnEnter() {
    const CancellationToken token = FreshToken();
    if (!IsHunter()) {
        _localData.botAgent->MoveToTarget(PlayerController::GetPlayerTransform());
        FollowPlayer(token).Forget();
        return;
    }
    const Ref<SpawnerActivity> ground = _localData.targetSpawnerActivity;
    // Without a ground, or when the agent refuses the position, the hunter goes back to Idle,
    // which chooses again.
    if (!ground || !_localData.botAgent->MoveToPosition(ground->GetRandomPosition())) {
        return SetState(BotState::Idle);
    }
    WatchArrival(token).Forget();
}

Task<> BotMovingToObjectiveState::WatchArrival(CancellationToken token) {
    co_await Wait(kArrivalCheckSeconds, token);
    BotAgent& agent = *_localData.botAgent;
    while (true) {
        if (agent.IsReachedDestination()) {
            // Read on arrival rather than at the start, because the ground may have gone or
            // emptied on the way. A chase needs at least one active enemy.
            const Ref<SpawnerActivity> ground = _localData.targetSpawnerActivity;
            co_return SetState(ground && ground->GetActiveEnemyCount() >= 1 ? BotState::Executing : BotState::Idle);
        }
        if (!Navigation::SamplePosition(agent.GetDestination(), kDestinationOnMesh)) {
            co_return SetState(BotState::Idle);
        }
        co_await Wait(kArrivalCheckSeconds, token);
    }
}

Task<> BotMovingToObjectiveState::FollowPlayer(CancellationToken token) {
    co_await Wait(RandomMilliseconds(100, 1500), token);
    BotAgent& agent = *_localData.botAgent;
    // Belongs to this run alone, so each entry begins with a new search for a way.
    PlayerReach reach;
    while (true) {
        co_await Yield(FramePoint::AfterLateUpdate, token);
        const Ref<Transform> player = PlayerController::GetPlayerTransform();
        if (reach.CanReach(agent, player)) agent.MoveToTarget(player);
        // Tested before arrival, so that a gatherer reaching a player who has nothing left to hand
        // over goes idle instead of executing.
        if (!CapacityManager::CanCarriageTransferrable()) co_return SetState(BotState::Idle);
        if (reach.reachable && agent.IsReachedDestination()) co_return SetState(BotState::Executing);
    }
}

bool BotMovingToObjectiveState::PlayerReach::CanReach(BotAgent& agent, const Ref<Transform>& player) {
    const int sea = LevelSystem::CurrentLevelNoStatic();
    const double now = Time::Now();
    // The last answer stands in the same sea while it is yes or still recent. A failed search at
    // second 10 is repeated at second 11, or at once if the player changes sea.
    if (checked && sea == checkedSea && (reachable || now < nextCheck)) return reachable;
    checked = true;
    checkedSea = sea;
    nextCheck = now + kUnreachableRecheckSeconds;
    reachable = player && agent.CanReach(player->Position());
    // Out of reach the bot waits where it is rather than press against the edge of its ground.
    if (!reachable) agent.Stop();
    return reachable;
}

void BotExecutingState::OnEnter() {
    FreshToken();
    if (!IsHunter()) {
        CapacitySystem& cargo = *_localData.capacitySystem;
        // The player hands over at most what still fits. The whole transfer happens on entry, so
        // OnLogic has nothing to do for a gatherer.
        cargo.AddCarriage(CapacityManager::TransferCarriage(cargo.GetRemainingCapacity()));
        return SetState(BotState::MovingToBase);
    }
    const Ref<SpawnerActivity> ground = _localData.targetSpawnerActivity;
    // When there is no ground or no enemy the target stays null, and the first HuntStep sends the
    // bot back to Idle.
    _targetEnemy = ground ? ground->GetRandomEnemy() : nullptr;
    _localData.targetController = _targetEnemy;
    if (_targetEnemy) _localData.botAgent->SetSpeed(_localData.agentSpeed);
}

void BotExecutingState::OnLogic() {
    if (IsHunter()) HuntStep();
}

void BotExecutingState::HuntStep() {
    // Prey that is already caught is given up only before this bot's own hold begins; once
    // _hunting is set, the caught mark no longer ends the chase.
    if (!_targetEnemy || (!_hunting && _targetEnemy->IsBotCaught())) return SetState(BotState::Idle);
    IEnemy& prey = *_targetEnemy;
    BotAgent& agent = *_localData.botAgent;
    // Prey moving at 5 is chased at 6. Below speed 1 the bot uses its own speed, or it would
    // hardly move towards slow or resting prey.
    agent.SetSpeed(prey.GetSpeed() >= 1 ? prey.GetSpeed() * kChaseFactor : _localData.agentSpeed);
    // A new destination is set only on even frames, which saves path requests while the speed is
    // kept current on each step.
    if (Time::FrameCount() % 2 == 0) agent.MoveToTarget(prey.Point());

    if (!_localData.catchRadius->IsEnemyNearby(prey)) {
        _hunting = false;
        prey.InactiveWithoutTentacle();
    } else if (!_hunting) {
        // The flag lets the activation go out once for each approach; leaving the radius clears
        // it, so the next approach activates the prey again.
        _hunting = true;
        prey.ActiveWithoutTentacle(*_localData.controller);
    }
    if (!prey.IsActive()) {
        // The carriage is taken while the prey is still referenced; the references are cleared
        // before the state changes.
        _localData.capacitySystem->AddCarriage(prey.GetCarriage());
        _targetEnemy = nullptr;
        _localData.targetController = nullptr;
        EventManager::Bot::OnBotExecuteEnemy.Invoke();
        SetState(BotState::Idle);
    }
}

void BotExecutingState::OnExit() {
    CancelWaits();
    // Cleared so that the next prey is activated afresh. The speed is reset too, because the chase
    // had set it from the prey.
    _hunting = false;
    _localData.botAgent->SetSpeed(_localData.agentSpeed);
}

// A hunter's home follows its own sea, a gatherer's the player's current level. Either falls back
// to the Coral Sea while the Deep Sea's base refuses bots.
int BotMovingToBaseState::HomeLevel() const {
    const bool inDeepSea =
        IsHunter() ? _localData.botArea == kDeepSeaArea : LevelSystem::CurrentLevelNoStatic() == kDeepSeaArea;
    return inDeepSea && DeepSeaTakesBots() ? kDeepSeaArea : kCoralSeaArea;
}

void BotMovingToBaseState::OnEnter() {
    const CancellationToken token = FreshToken();
    // Kept for Unload, so that the energy drop is made for the base the bot swam to, even if the
    // player changes sea on the way.
    _botArea = HomeLevel();
    const LevelProp* home = LevelSystem::GetLevelDirectly(_botArea);
    if (home && home->level && home->level->baseManager) {
        _localData.botAgent->MoveToTarget(home->level->baseManager->GetTransform());
    }
    WatchArrival(token).Forget();
}

Task<> BotMovingToBaseState::WatchArrival(CancellationToken token) {
    // Waits before the first test, so arrival is never judged at the moment the move is ordered.
    do {
        co_await Wait(kBaseCheckSeconds, token);
    } while (!_localData.botAgent->IsReachedDestination());
    Unload();
}

bool BotMovingToBaseState::UsesEnergy() const {
    const std::optional<EnergyCargoCapacityRemote> remote =
        RemoteManager::GetEnergyCargoCapacity<EnergyCargoCapacityRemote>();
    // Without remote settings or a running energy store the load is sold, whatever the flags for
    // the bot's kind say.
    if (!remote || !_energyCargoCapacity || !_energyCargoCapacity->OnRunning()) return false;
    return IsHunter() ? remote->canHunterBotUseEnergy : remote->canGathererBotUseEnergy;
}

void BotMovingToBaseState::Unload() {
    // No state is set on this path; what follows is left to DropLogic.
    if (UsesEnergy()) return _botDropController.DropLogic(_botArea, _localData);
    CapacitySystem& cargo = *_localData.capacitySystem;
    // The event and the analytics read the load, so both come before SellAll.
    EventManager::Economy::OnBotSell.Invoke(static_cast<float>(cargo.GetCurrentCapacity()));
    RAnalytics::Bot::BotStomachDumped(cargo.GetMaxCapacity(), cargo.GetCurrentCapacity(), _localData.botType);
    _localData.botAgent->Stop();
    cargo.SellAll();
    SetState(BotState::Idle);
}

void BotWaitForEnergyState::OnEnter() {
    _botLocalData.botAgent->Stop();
    // The state can be entered again, and the subscription outlives each stay, so it is made only
    // once.
    if (!listening && _energyCargoCapacity) {
        listening = true;
        _energyCargoCapacity->OnAmountChanged.Add(this, &BotWaitForEnergyState::OnEnergyChanged);
    }
    WaitForEnergy().Forget();
}

Task<> BotWaitForEnergyState::WaitForEnergy() {
    // Any change of the amount ends the wait, up or down. The bot then goes through MovingToBase
    // again, where Unload decides anew between energy and sale.
    co_await Until([this] { return hasEnergy; });
    _botLocalData.State.SetValue(BotState::MovingToBase);
}

}  // namespace zarv
