#pragma once

#include "game/mainquest/elevator/submarine_elevator_trigger.h"

namespace zarv {

/// The elevator's lower end, in the Deep Sea's scene. The elevator itself stands in the Coral Sea, and takes these
/// from here once both seas are loaded.
class SubmarineElevatorDock : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("dock", dock)("trigger", trigger)("obstacle", obstacle)("moveText", moveText);
    }

    Ref<Transform> dock;
    Ref<SubmarineElevatorTrigger> trigger;
    Ref<Object> obstacle;
    Ref<Transform> moveText;
};

}  // namespace zarv
