#include "driver/autoplayer/keeper.h"

#include "driver/autoplayer/hunter.h"
#include "game/companions/building/rizid_building_screens.h"
#include "game/companions/companion/rizid_companion.h"

namespace zarv {

Deed Keeper::UsePanel() {
    // Its button is as near as a panel's, and Rizid is called out in the middle of a fight as readily as anywhere.
    if (const Deed deed = Summon()) return deed;
    const auto* panel = FindInScenes<RizidBuildingCanvasSpace>();
    if (!panel || !panel->view->IsShown()) return {};
    for (const RizidBuildingUIUpgradeElement* upgrade : FindAllInScenes<RizidBuildingUIUpgradeElement>()) {
        // An unaffordable level would send it to the shop.
        if (!upgrade->IsPurchaseAvailable()) continue;
        if (const Deed deed = Press(fmt::format("{}/Buy", upgrade->GetObject().Name()))) return deed;
    }
    return Press("DenPanel/Close");
}

Deed Keeper::Pursue() {
    return Upgrade();
}

/// The button shows only once Rizid is freed; while he rests a press only says how long, so it is pressed only
/// while he waits.
Deed Keeper::Summon() {
    auto* rizid = FindInScenes<CompanionSystem::RizidCompanion>();
    if (!rizid || rizid->LocalData().State.Value() != RizidStates::Available) return {};
    return Press("RizidButton/Ready");
}

Deed Keeper::Upgrade() {
    RizidBuildingController* den = FindInScenes<RizidBuildingController>();
    // The den stays shut until Rizid is freed, whatever the wallet could buy there.
    if (!den || !den->IsOpen() || !den->LocalData().HasPurchasable()) return {};
    const Vec3 place = den->GetTransform().Position();
    if (!Hunter::CanSwimTo(place)) return {};
    if (const Deed deed = Press("Building/WorldButton/Button")) return deed;
    hands.SwimToward(place, 1);
    return "going to Rizid's den";
}

}  // namespace zarv
