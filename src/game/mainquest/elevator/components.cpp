/*
 * Adds the elevator's types to the registry: the system, the submarine, the dock parts and,
 * separately, the pop-up sign.
 */
#include "game/mainquest/elevator/components.h"

#include "engine/scene/registry.h"
#include "game/mainquest/elevator/elevator_notification.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"

namespace zarv {

void RegisterElevator(Registry& registry) {
    registry.Add<SubmarineElevatorSystem, SubmarineElevator, SubmarineElevatorTrigger, SubmarineElevatorDock>();
    registry.Add<ElevatorNotification>();
}

}  // namespace zarv
