#pragma once

#include "engine/injection/message_broker.h"
#include "game/vocabulary/game_state.h"

namespace zarv {

/// The one way to change the game's state. A refused change is silent; an accepted one has reached every subscriber
/// before the call returns.
class IGameStateBroker {
public:
    virtual ~IGameStateBroker() = default;

    virtual GameState CurrentGameState() const = 0;
    virtual GameState PreviousGameState() const = 0;

    /// Refused while running.
    virtual void SetGameRunning() = 0;
    /// Refused after a success or a failure.
    virtual void SetGameSuccess() = 0;
    virtual void SetGameFinal() = 0;
    /// Only while running.
    virtual void SetGameFail() = 0;
    /// Only after a success or a failure.
    virtual void SetGameReloading() = 0;

    /// Lasts until it is disposed or `owner` is gone.
    virtual MessageSubscription Subscribe(const Tracked* owner, Subscriber<GameState>::Handler handler) = 0;
};

class GameStateBroker final : public IGameStateBroker, public Tracked {
public:
    GameStateBroker(Publisher<GameState>& publisher, Subscriber<GameState>& subscriber)
        : publisher(publisher), subscriber(subscriber) {}

    GameState CurrentGameState() const override { return gameState; }
    GameState PreviousGameState() const override { return previousGameState; }

    void SetGameRunning() override;
    void SetGameSuccess() override;
    void SetGameFinal() override { SetGameState(GameState::Final); }
    void SetGameFail() override;
    void SetGameReloading() override;
    /// Never refused.
    void SetGameState(GameState state);

    MessageSubscription Subscribe(const Tracked* owner, Subscriber<GameState>::Handler handler) override {
        return subscriber.Subscribe(owner, std::move(handler));
    }

private:
    bool HasOutcome() const { return gameState == GameState::Success || gameState == GameState::Fail; }

    Publisher<GameState>& publisher;
    Subscriber<GameState>& subscriber;
    GameState gameState = GameState::WaitingToStart;
    GameState previousGameState = GameState::WaitingToStart;
};

}  // namespace zarv
