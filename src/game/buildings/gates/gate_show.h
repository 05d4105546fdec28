#pragma once

#include "engine/particles/particle_system.h"
#include "game/buildings/gates/gate_controller.h"

namespace zarv {

/// What the player sees, hears and feels when the gate on its object moves.
class GateShow : public RBehaviour {
public:
    /// It must be listening before anything opens the gate.
    static constexpr int kOrder = -1;

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void OnOpened(bool slides);
    void OnClosed();
    void Rumble();

    /// Floats over the gate while it is shut.
    Ref<Transform> sign;
    Ref<ParticleSystem> dust;
    Ref<ParticleSystem> celebration;
};

}  // namespace zarv
