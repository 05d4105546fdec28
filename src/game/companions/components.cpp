#include "game/companions/components.h"

#include "engine/scene/registry.h"
#include "game/companions/building/rizid_building_screens.h"
#include "game/companions/companion/companion_manager.h"
#include "game/companions/companion/rizid_companion.h"
#include "game/companions/companion/rizid_skills.h"
#include "game/companions/companion/ui_rizid_summon_button.h"

namespace zarv {

void RegisterCompanions(Registry& registry) {
    using namespace CompanionSystem;
    registry.Add<CompanionManager, RizidCompanion, RizidBasePoint>();
    registry.Add<RizidBiteAttack, RizidEarthquakeAttack, RizidSharkWaveAttack>();
    registry.Add<UIRizidSummonButton, UIRizidSkillElement, UIRizidHintHandler, RizidSummonButtonGate>();

    registry.Add<RizidBuildingController, RizidBuildingDataHandler, RizidBuildingGraphic, RizidBuildingInteraction>();
    registry.Add<RizidBuildingHUD, RizidBuildingCanvasWorld, RizidBuildingCanvasSpace, RizidBuildingUICurrencyLayout>();
    registry.Add<RizidBuildingUIUpgradeLayout, RizidBuildingUIUpgradeElement, RizidBuildingUITimer>();
}

}  // namespace zarv
