#pragma once

#include "engine/core/static.h"
#include "game/app/state/game_state_broker.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The broker's changes, with the vibration that goes with an outcome.
class IGameSystem {
public:
    virtual void SetGameSuccess() = 0;
    virtual void SetGameFail() = 0;
    virtual void SetGameRunning() = 0;
    virtual void SetGameReloading() = 0;
    virtual void SetGameFinal() = 0;

protected:
    virtual ~IGameSystem() = default;
};

class GameSystem : public RBehaviour, public IGameSystem {
public:
    /// The broker's state, for code that asks every frame and holds no broker.
    static inline Static<GameState> currentState;

    void Construct(IGameStateBroker& stateBroker);

    GameState PrevState() const { return prevState; }

    void SetGameSuccess() override;
    void SetGameFail() override;
    void SetGameRunning() override { broker->SetGameRunning(); }
    void SetGameReloading() override { broker->SetGameReloading(); }
    void SetGameFinal() override { broker->SetGameFinal(); }

private:
    Ref<IGameStateBroker> broker;
    GameState prevState = GameState::WaitingToStart;
};

}  // namespace zarv
