/*
 * Builds the position service and its subscriber, then places the creature in a task that waits
 * for the game's systems. The ready flag is raised last, after the warp, the subscription and a
 * short pause.
 */
#include "game/player/controller/player_position_controller.h"

#include "engine/async/wait.h"
#include "game/app/bridges/progress_flags.h"
#include "game/framework/project_properties.h"

namespace zarv {

namespace {

constexpr double kSettleSeconds = 0.1;

}  // namespace

void PlayerPositionController::Construct(ILevelSystem& levels, RDataPlayer& dataPlayer, PlayerController& player) {
    // The service is made first because the subscriber keeps using it.
    playerPositionService = std::make_unique<PlayerPositionService>(*navMeshAgent, dataPlayer, levels);
    eventSubscriber = std::make_unique<EventSubscriber>(*playerPositionService, dataPlayer, player);
    Run(Init());
}

void PlayerPositionController::OnDestroy() {
    // The subscriber is empty if the object is destroyed before Construct has run.
    if (eventSubscriber) eventSubscriber->UnsubscribeEvents();
}

Task<> PlayerPositionController::Init() {
    co_await WaitForSystemUpAndRunning();
    if (*TutorialFlag::isTutorial) {
        playerPositionService->WarpToTutorialPosition();
    } else {
        playerPositionService->WarpToLastPositionOrLevelPosition();
    }
    // Only now: an earlier save would replace the saved position before it has been read.
    eventSubscriber->SubscribeEvents();
    // Leaves the warp a moment to settle before the creature is reported as in position.
    co_await Delay(kSettleSeconds, Clock::Scaled);
    GlobalProjectProperties::SetPlayerReadyAndInPosition(true);
}

}  // namespace zarv
