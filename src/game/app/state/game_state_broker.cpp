/*
 * Guards the changes of game state and passes the accepted ones through `SetGameState`, which
 * stores before it publishes, so a subscriber that asks the broker already reads the new state.
 */
#include "game/app/state/game_state_broker.h"

#include "game/app/events/game_events.h"

namespace zarv {

void GameStateBroker::SetGameRunning() {
    if (gameState == GameState::Running) return;
    SetGameState(GameState::Running);
    // Comes after the publish, so state subscribers hear of `Running` before the listeners of this
    // event.
    EventManager::Game::OnGameSetRunning.Invoke();
}

void GameStateBroker::SetGameSuccess() {
    if (!HasOutcome()) SetGameState(GameState::Success);
}

void GameStateBroker::SetGameFail() {
    if (gameState == GameState::Running) SetGameState(GameState::Fail);
}

void GameStateBroker::SetGameReloading() {
    if (HasOutcome()) SetGameState(GameState::Reloading);
}

void GameStateBroker::SetGameState(GameState state) {
    previousGameState = std::exchange(gameState, state);
    publisher.Publish(state);
}

}  // namespace zarv
