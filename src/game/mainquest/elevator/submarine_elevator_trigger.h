#pragma once

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class SubmarineElevatorSystem;

/// The water at a dock: swimming into it sets the ride off.
class SubmarineElevatorTrigger : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("elevatorSystem", elevatorSystem); }
    void OnTriggerEnter(Collider& other) override;

    /// The dock in the other sea cannot name the elevator in content; the elevator hands itself over.
    Ref<SubmarineElevatorSystem> elevatorSystem;
};

}  // namespace zarv
