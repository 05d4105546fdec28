/*
 * Declares the player's states and the broker that holds the current one. Each setter goes through
 * `Set`, which stores the state and publishes it to those who came in through `Subscribe`. The
 * broker also subscribes to the game's state, so a change there can move the player without a
 * setter being called from outside.
 */
#pragma once

#include "game/app/state/game_state_broker.h"

namespace zarv {

ZARV_ENUM(PlayerState, Idle, Running, SlowingDown, Jumping, Finish, Win);

/// What the creature's animation should show. Every setter publishes, also when nothing changes.
class IPlayerStateBroker {
public:
    virtual ~IPlayerStateBroker() = default;

    // `Idle` until the first change.
    virtual PlayerState CurrentPlayerState() const = 0;
    virtual void SetPlayerRunning() = 0;
    virtual void SetPlayerIdle() = 0;
    virtual void SetPlayerSlowDown() = 0;
    virtual void SetPlayerVictory() = 0;
    // The handler is tied to `owner`, as with the game's broker.
    virtual MessageSubscription Subscribe(const Tracked* owner, Subscriber<PlayerState>::Handler handler) = 0;
};

/// Follows the game into `Running`.
class PlayerStateBroker final : public IPlayerStateBroker, public Tracked {
public:
    PlayerStateBroker(Publisher<PlayerState>& publisher, Subscriber<PlayerState>& subscriber,
                      IGameStateBroker& gameState);

    PlayerState CurrentPlayerState() const override { return playerState; }
    void SetPlayerRunning() override { Set(PlayerState::Running); }
    void SetPlayerIdle() override { Set(PlayerState::Idle); }
    void SetPlayerSlowDown() override { Set(PlayerState::SlowingDown); }
    void SetPlayerVictory() override { Set(PlayerState::Win); }

    MessageSubscription Subscribe(const Tracked* owner, Subscriber<PlayerState>::Handler handler) override {
        return subscriber.Subscribe(owner, std::move(handler));
    }

private:
    void Set(PlayerState state);

    // Held by reference, as is the subscriber, so both must outlive the broker.
    Publisher<PlayerState>& publisher;
    Subscriber<PlayerState>& subscriber;
    PlayerState playerState = PlayerState::Idle;
};

}  // namespace zarv
