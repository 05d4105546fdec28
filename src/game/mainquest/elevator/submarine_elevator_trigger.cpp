/*
 * Starts a ride when something tagged Player enters the water, then announces it on the submarine
 * bus. An unlinked trigger ignores the player.
 */
#include "game/mainquest/elevator/submarine_elevator_trigger.h"

#include "engine/physics/collider.h"
#include "game/app/bridges/submarine_bus.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"

namespace zarv {

void SubmarineElevatorTrigger::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() != "Player" || !elevatorSystem) return;
    elevatorSystem->RunSubmarine();
    SubmarineBus::OnSubmarineRun.Invoke();
}

}  // namespace zarv
