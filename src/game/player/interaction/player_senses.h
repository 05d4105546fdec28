#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// Carries the creature's trigger volumes along with its agent. They are not below the agent, so that they outlast a
/// death and leave a zone properly on respawn; and they wake only once the creature has been placed, so that it does
/// not sell or deposit at whatever stands where the scene starts it.
class PlayerSenses : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("agent", agent)("volumes", volumes); }
    void OnFixedUpdate() override;

private:
    Ref<Transform> agent;
    Ref<Object> volumes;
};

}  // namespace zarv
