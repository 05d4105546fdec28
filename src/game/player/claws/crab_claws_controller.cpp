/*
 * Decides when the crab claws come to life. Construction starts a task that finds the parts, reads
 * the remote record and then waits for the market level; a graphics event repeats the level check,
 * and the flag it sets releases the wait. Only then are the state handler and both detectors
 * started, and destruction cancels a wait still under way.
 */
#include "game/player/claws/crab_claws_controller.h"

#include "game/app/events/player_events.h"
#include "game/economy/market/black_market_manager.h"
#include "game/player/claws/crab_claws_attack_cooldown.h"
#include "game/player/claws/crab_claws_enemy_detector.h"
#include "game/player/claws/crab_claws_remote.h"
#include "game/player/claws/crab_claws_state_handler.h"

namespace zarv {

void CrabClawsController::Describe(Fields& fields) {
    fields("enemyDetector", enemyDetector)("stateHandler", stateHandler)("attackCooldown", attackCooldown);
}

void CrabClawsController::Construct() {
    Run(Initialize(initializeCts.Renew()));
}

void CrabClawsController::OnDestroy() {
    initializeCts.Cancel();
}

void CrabClawsController::SetEnemyDetectorActiveness(bool active) {
    if (enemyDetector) enemyDetector->SetActiveness(active);
    if (puzzleDetector) puzzleDetector->SetActiveness(active);
}

/// The market is asked again at each change of the creature's looks, which follows every level the market gains.
Task<> CrabClawsController::Initialize(CancellationToken token) {
    FillMissingLinks();
    const CrabClawsRemote remote = CrabClawsRemote::Read();
    isItActiveInRemote = remote.isActive;
    isRadiusSpriteActiveInRemote = remote.isRadiusSpriteActive;
    // This must be set before the first check: against the initial 0 even a market level of 0
    // would pass, and a pass is never taken back.
    blackMarketRequirementLevel = kBlackMarketRequirementLevel;
    CheckRequirements();
    EventManager::Player::OnPlayerGraphicsUpdated.Add(this, &CrabClawsController::CheckRequirements);

    co_await Until([this] { return isPassedRequirements; }, token);
    // The record is consulted only after the wait, so the requirement can count as passed while
    // the claws stay off.
    if (!isItActiveInRemote) co_return;
    // The state handler is set up first because an active detector can report a find from its next
    // trigger on.
    if (stateHandler) stateHandler->Initialise();
    SetEnemyDetectorActiveness(true);
    onRunning = true;
}

void CrabClawsController::FillMissingLinks() {
    if (!enemyDetector) enemyDetector = FindInChildren<CrabClawsEnemyDetector>(Search::IncludeInactive);
    // This link is not among the described fields, so the search is what fills it.
    if (!puzzleDetector) puzzleDetector = FindInChildren<ICrabClawsPuzzleDetector>(Search::IncludeInactive);
    if (!stateHandler) stateHandler = FindInChildren<CrabClawsStateHandler>(Search::IncludeInactive);
    if (!attackCooldown) attackCooldown = FindInChildren<CrabClawsAttackCooldown>(Search::IncludeInactive);
}

void CrabClawsController::CheckRequirements() {
    if (isPassedRequirements) return;
    // The market counts from 0 and the requirement from 1: a stored level of 2 gives 3 >= 3 and
    // passes, while 1 gives 2 and does not.
    isPassedRequirements = BlackMarketManager::GetBlackMarketLevel() + 1 >= blackMarketRequirementLevel;
}

}  // namespace zarv
