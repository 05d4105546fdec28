#pragma once

#include "game/player/controller/player_controller.h"
#include "game/player/tentacles/player_tentacles.h"

namespace zarv {

/// The hero's body language: it pulses and leans as it swims, squashes as it swallows, swells with its load, looks at
/// its prey or where it is turning, and pops away and back when it dies and respawns. None of it affects the game.
class CreatureMotion : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// A value that is kicked away from 0 and wobbles back.
    struct Wobble {
        float value = 0;
        float speed = 0;

        void Advance(float seconds);
    };

    void OnSwallowed();
    void ShowOrHide(float seconds);
    void PoseBody(float seconds);
    void PoseEyes(float seconds);
    /// Level, in the world.
    Vec3 GazeDirection() const;

    Ref<PlayerController> player;
    Ref<PlayerTentacles> tentacles;
    /// What squashes and leans. The tentacles are not below it, so their reach stays true.
    Ref<Transform> shape;
    std::vector<Ref<Transform>> eyes;

    Wobble squash;
    /// From 0 at rest to 1 at full speed.
    float effort = 0;
    float strokePhase = 0;
    float bank = 0;
    float fullness = 0;
    float presence = 1;
    Vec3 gaze{0};
};

}  // namespace zarv
