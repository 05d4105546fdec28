/*
 * Waits while the tutorial zone is on, works the keeper's panel, and otherwise swims to within 2
 * of the statue gate, pressing the keeper's offer once it shows.
 */
#include "driver/autoplayer/gate_visitor.h"

#include "game/app/zones/zone_manager.h"
#include "game/mainquest/statuegate/cinematic_flow_nodes.h"
#include "game/mainquest/statuegate/divozi_controller.h"

namespace zarv {
namespace {

bool IsSceneOn() {
    return FindInScenes<ZoneManager>()->CurrentZone() == ZoneTypes::Tutorial;
}

bool IsKeeperCalling() {
    const auto* wait = FindInScenes<DivoziCinematicWaitUntilPanelClosed>();
    return wait && wait->CurrentState() == CompositeResult::Running;
}

}  // namespace

Deed GateVisitor::UsePanel() {
    if (IsSceneOn()) {
        hands.LetGo();
        hands.Rest();
        return "watching a scene";
    }
    // Opening is tried first; the panel is closed only when that gives no deed.
    if (const Deed deed = Press("KeeperPanel/OpenGate")) return deed;
    return Press("KeeperPanel/Close");
}

Deed GateVisitor::Pursue() {
    const DivoziController* site = DivoziController::Instance();
    // A call from the keeper is reason enough to go, even before the goal is reached.
    if (!site || site->IsCompleted() || !(site->IsGoalReached() || IsKeeperCalling())) return {};
    if (const Deed deed = Press("KeeperOffer/Button")) return deed;
    hands.SwimToward(site->SiteTransform().Position(), 2);
    return "visiting the statue gate";
}

}  // namespace zarv
