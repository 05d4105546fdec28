#pragma once

#include <optional>

#include "engine/input/finger.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/state/game_state_broker.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The movements of one touch that began outside the UI, in screen points. All are zero while there is none.
class IRInputHandlerSystem {
public:
    /// Since the touch began.
    virtual Vec2 GetSwipeScreenDelta() const = 0;
    /// Since the last frame, times the movement factor.
    virtual Vec2 GetScreenDelta() const = 0;
    /// From the first touch position, times the multiplier.
    virtual Vec2 GetScreenPosition(float multiplier) const = 0;
    /// As `GetScreenDelta`, in the world at that distance before the main camera.
    virtual Vec3 GetWorldDelta(float distance) const = 0;
    virtual bool GetIfFingerActive() const = 0;

protected:
    virtual ~IRInputHandlerSystem() = default;
};

/// Sets the game running once its levels are loaded, and follows one touch.
class RInputHandlerSystem : public RBehaviour, public IRInputHandlerSystem {
public:
    void Construct(IGameStateBroker& stateBroker, RemoteManager& remotes);
    void OnEnable() override;
    void OnDisable() override;

    /// Does nothing unless the game is still waiting to start.
    void RunGame();

    bool CanGetInput() const { return canGetInput; }
    /// Turning it off also lets go of the touch.
    void SetCanGetInput(bool value);
    float MovementFactor() const { return movementFactor; }
    void UpdateFirstTouchPosition();

    Vec2 GetSwipeScreenDelta() const override { return finger ? finger->SwipeDelta() : Vec2(0); }
    Vec2 GetScreenDelta() const override;
    Vec2 GetScreenPosition(float multiplier) const override;
    Vec3 GetWorldDelta(float distance) const override;
    bool GetIfFingerActive() const override { return finger.has_value(); }

private:
    Task<> RunGameOnceLoaded();
    void OnFingerDown(const Finger& touch);
    void OnFingerUpdate(const Finger& touch);
    void OnFingerUp(const Finger& touch);

    Ref<IGameStateBroker> broker;
    bool canGetInput = true;
    float movementFactor = 1;
    std::optional<Finger> finger;
    Vec2 firstTouchPosition{0};
    Vec2 lastFramePosition{0};
};

}  // namespace zarv
