/*
 * Listens to the game's state and keeps the latest one that is not `Reloading`.
 */
#pragma once

#include "game/app/state/game_state_broker.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Remembers how play last stood, across a reload.
class QuillmorManager : public RBehaviour {
public:
    void Construct(IGameStateBroker& broker) {
        broker.Subscribe(this, [this](GameState state) {
            // After `Running`, `Fail` and `Reloading` the value is still `Fail`, until the next
            // state replaces it.
            if (state != GameState::Reloading) previousState = state;
        });
    }

    GameState PreviousState() const { return previousState; }

private:
    GameState previousState = GameState::WaitingToStart;
};

}  // namespace zarv
