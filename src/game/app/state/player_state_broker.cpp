/*
 * Stores and publishes player states, and listens to the game's broker so that play starting also
 * sets the player running.
 */
#include "game/app/state/player_state_broker.h"

namespace zarv {

PlayerStateBroker::PlayerStateBroker(Publisher<PlayerState>& publisher, Subscriber<PlayerState>& subscriber,
                                     IGameStateBroker& gameState)
    : publisher(publisher), subscriber(subscriber) {
    gameState.Subscribe(this, [this](GameState state) {
        if (state == GameState::Running) SetPlayerRunning();
    });
}

void PlayerStateBroker::Set(PlayerState state) {
    // Stored first, so a handler that asks the broker reads the new state.
    playerState = state;
    publisher.Publish(state);
}

}  // namespace zarv
