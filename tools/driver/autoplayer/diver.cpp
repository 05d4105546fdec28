#include "driver/autoplayer/diver.h"

#include "driver/autoplayer/hunter.h"

#include "game/app/levels/level_system.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/temperature/cooler_manager.h"
#include "game/economy/temperature/temperature_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

constexpr int kDeepSea = 2;
constexpr int kFirstDeepLevel = 7;
/// At this heat level the creature has lost a third of its strength, and looks for cool water.
constexpr int kTooHot = 2;

/// Open water before the cooler's stand, well within its reach.
Vec3 StandOf(const CoolerManager& cooler) {
    return cooler.GetTransform().Position() + Vec3(0, 0, -3);
}

bool IsInDeepSea() {
    return LevelSystem::CurrentLevelNoStatic() == kDeepSea;
}

const CoolerManager* NearestCooler(const std::function<bool(const CoolerManager&)>& isWanted) {
    const Vec3 here = PlayerController::GetAgentPosition();
    const CoolerManager* nearest = nullptr;
    for (const CoolerManager* cooler : FindAllInScenes<CoolerManager>()) {
        if (!isWanted(*cooler)) continue;
        if (!nearest || glm::distance(cooler->GetTransform().Position(), here) <
                            glm::distance(nearest->GetTransform().Position(), here)) {
            nearest = cooler;
        }
    }
    return nearest;
}

}  // namespace

Deed Diver::UsePanel() {
    return Press("Cooler/Buy");
}

Deed Diver::Pursue() {
    if (const Deed deed = RideDown()) return deed;
    if (!IsInDeepSea()) return {};
    if (const Deed deed = BuyCooler()) return deed;
    return CoolOff();
}

Deed Diver::RideDown() {
    const SubmarineElevatorSystem* elevator = FindInScenes<SubmarineElevatorSystem>();
    if (!elevator || IsInDeepSea() || ExperienceManager::GetShowingLevel() < kFirstDeepLevel) return {};
    if (elevator->State() != SubmarineState::Up || !elevator->IsReady()) return {};
    hands.SwimToward(elevator->UpDockPosition(), 0.5f);
    return "swimming to the elevator";
}

Deed Diver::BuyCooler() {
    const CoolerManager* cooler = NearestCooler([](const CoolerManager& each) {
        const CoolerSettings* next = each.NextLevel();
        return next && EconomyManager::HasEnoughCurrency(next->upgradeCurrencyType, next->upgradePrice) &&
               Hunter::CanSwimTo(each.GetTransform().Position());
    });
    if (!cooler) return {};
    hands.SwimToward(StandOf(*cooler), 1.5f);
    return "buying a cooler";
}

Deed Diver::CoolOff() {
    const TemperatureManager* heat = FindInScenes<TemperatureManager>(Search::IncludeInactive);
    if (!heat || heat->Level().currentLevel < kTooHot || heat->CurrentCooler()) return {};
    const CoolerManager* cooler =
        NearestCooler([](const CoolerManager& each) { return Hunter::CanSwimTo(each.GetTransform().Position()); });
    if (!cooler) return {};
    hands.SwimToward(StandOf(*cooler), 1.5f);
    return "cooling off";
}

}  // namespace zarv
