#include "driver/autoplayer/diver.h"

#include "driver/autoplayer/hunter.h"
#include "driver/autoplayer/puzzler.h"

#include "engine/core/date_time.h"
#include "game/app/levels/level_system.h"
#include "game/buildings/farm/farm_controller.h"
#include "game/buildings/farm/farm_ui_upgrade_helper.h"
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
/// The farm up in the Coral Sea is worth the ride once its store is full.
constexpr float kFullStore = 1;
/// How long a cooling lasts before the heat is minded again.
constexpr double kSecondsCool = 20;
constexpr float kAtTheFarm = 6;

/// The Coral Sea's farm, while it makes anything.
FarmController* CoralFarm() {
    for (FarmController* farm : FindAllInScenes<FarmController>()) {
        if (farm->GetFarmData().isActive) return farm;
    }
    return nullptr;
}

/// What the farm's store would hold on a visit now. Away from it, the farm counts what it made only when the creature
/// comes back.
float FullnessOnArrival(const FarmLocalData& farm) {
    const std::optional<DateTime> left = DateTime::TryParse(farm.details.exitTime.value_or(std::string()));
    if (!left || farm.details.maxCapacity <= 0) return farm.Fullness();
    const double perMinute = farm.incomeHelper->GetCurrentSettings().value /
                             (farm.configs->farmCalcTime == FarmCalcTime::Hours ? 60.0 : 1.0);
    const double made = std::max((DateTime::Now() - *left).TotalMinutes(), 0.0) * perMinute;
    return static_cast<float>((farm.details.collectedAmount + made) / farm.details.maxCapacity);
}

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
    if (const Deed deed = VisitTheFarm()) return deed;
    if (const Deed deed = RideDown()) return deed;
    if (!IsInDeepSea()) return {};
    if (const Deed deed = BuyCooler()) return deed;
    if (const Deed deed = CoolOff()) return deed;
    return RideUp();
}

Deed Diver::VisitTheFarm() {
    FarmController* farm = CoralFarm();
    if (IsInDeepSea() || !farm || !isVisitingTheFarm) return {};
    const Vec3 site = farm->GetTransform().Position();
    // There, the shopper empties it as anyone passing by does.
    if (FlatDistance(PlayerController::GetAgentPosition(), site) < kAtTheFarm &&
        farm->GetFarmData().Fullness() < kFullStore / 2) {
        isVisitingTheFarm = false;
        return {};
    }
    hands.SwimToward(site, kAtTheFarm / 2);
    return "going to the farm";
}

Deed Diver::RideUp() {
    const SubmarineElevatorSystem* elevator = FindInScenes<SubmarineElevatorSystem>();
    FarmController* farm = CoralFarm();
    if (!elevator || !farm || FullnessOnArrival(farm->GetFarmData()) < kFullStore) return {};
    if (elevator->State() != SubmarineState::Down || !elevator->IsReady()) return {};
    isVisitingTheFarm = true;
    hands.SwimToward(elevator->DownDockPosition(), 0.5f);
    return "riding up to empty the farm";
}

Deed Diver::RideDown() {
    const SubmarineElevatorSystem* elevator = FindInScenes<SubmarineElevatorSystem>();
    if (!elevator || IsInDeepSea() || ExperienceManager::GetShowingLevel() < kFirstDeepLevel) return {};
    if (elevator->State() != SubmarineState::Up || !elevator->IsReady()) return {};
    // A board's prize is not left behind in the sea above.
    if (Puzzler::HasAPrizeWaiting()) return {};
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
    if (!heat) return {};
    // The gauge wavers at the edge of a cooler's reach. A player who has cooled off is let go about the hunt or the
    // way home for a while, and one who turned back for a cooler keeps on until there.
    if (heat->CurrentCooler()) {
        if (std::exchange(isCoolingOff, false)) cooledAt = Time::Now();
    } else if (heat->Level().currentLevel >= kTooHot && Time::Now() > cooledAt + kSecondsCool) {
        isCoolingOff = true;
    }
    if (!isCoolingOff) return {};
    const CoolerManager* cooler =
        NearestCooler([](const CoolerManager& each) { return Hunter::CanSwimTo(each.GetTransform().Position()); });
    if (!cooler) return {};
    hands.SwimToward(StandOf(*cooler), 1.5f);
    return "cooling off";
}

}  // namespace zarv
