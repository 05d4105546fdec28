/*
 * Runs each nearby converter through its cycle of loading, converting and collecting. Pursue picks
 * the first open converter that yields a deed, and Serve chooses by its state between a visit and
 * a hunt. Visit ends with the gauge pressed, after which UsePanel does the work on the panel. Both
 * sides use the same half-load test, so a visit made to start a batch finds the panel code willing
 * to start it.
 */
#include "driver/autoplayer/refiner.h"

#include "game/buildings/converter/converter_spawner.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

/// Farther than this is another area's business.
constexpr float kNearby = 90;
// Both the distance at which the swim ends and the one at which Visit counts the creature as
// there, so the two agree.
constexpr float kAtTheSite = 1.2F;
/// The grounds from the richest down.
constexpr std::string_view kGrounds[] = {"HuntX20", "HuntX5", "HuntX1"};

const ConverterLocalData& Local(const ConverterController& converter) {
    return converter.LocalData();
}

bool IsOpen(const ConverterController& converter) {
    const ConverterState state = Local(converter).state;
    return state != ConverterState::Inactivated && state != ConverterState::PreQuest;
}

double Carried(const ConverterController& converter) {
    return EconomyManager::GetCurrencyAmount(ConverterHelper::GetFakeDropType(Local(converter).configs.type));
}

// With a capacity of 100 and 30 loaded, an extra 20 reaches the half and passes, while an extra 10
// does not.
bool HasHalfALoad(const ConverterController& converter, double extra = 0) {
    const ConverterLocalData& local = Local(converter);
    return local.currentCollect + extra >= local.CurrentCapacity() / 2;
}

/// The converter whose panel shows that button.
const ConverterController* OwnerOf(const ScreenItem& button) {
    for (const ConverterController* converter : FindAllInScenes<ConverterController>()) {
        // The slashes on both sides make the name match a whole step of the path, so one
        // converter's name cannot match inside a longer one.
        if (button.path.find(fmt::format("/{}/", converter->GetObject().Name())) != std::string::npos) return converter;
    }
    return nullptr;
}

}  // namespace

Deed Refiner::UsePanel() {
    if (const Deed deed = Press("ConverterWarning/Cancel")) return deed;
    const ScreenItem* close = hands.Button("ConverterPanel/Close");
    if (!close) return {};
    // Collecting comes before the owner is looked up, as it needs no state. A button without an
    // owner, or a load under half, leads straight to closing.
    if (const Deed deed = Press("ConverterPanel/Done/Collect")) return deed;
    const ConverterController* converter = OwnerOf(*close);
    if (converter && Local(*converter).state == ConverterState::Idle && HasHalfALoad(*converter)) {
        if (const Deed deed = Press("ConverterPanel/Convert/Start")) return deed;
    }
    return Press("ConverterPanel/Close");
}

Deed Refiner::Pursue() {
    for (const ConverterController* converter : FindAllInScenes<ConverterController>()) {
        if (!IsOpen(*converter)) continue;
        if (FlatDistance(PlayerController::GetAgentPosition(), converter->GetTransform().Position()) > kNearby)
            continue;
        if (const Deed deed = Serve(*converter)) {
            return fmt::format("{} at the {}", *deed, EnumName(Local(*converter).configs.type));
        }
    }
    return {};
}

Deed Refiner::Serve(const ConverterController& converter) {
    switch (Local(converter).state) {
        case ConverterState::Collect: return Visit(converter, "Progress/Button", "collecting");
        case ConverterState::Idle:
            // Cheapest step first: start what is loaded, else bring what is carried if the two
            // together make half a load, else hunt for more. Without a suitable ground the deed is
            // empty and Pursue tries the next converter.
            if (HasHalfALoad(converter)) return Visit(converter, "Loaded/Button", "starting a batch");
            if (HasHalfALoad(converter, Carried(converter)))
                return Visit(converter, "Loaded/Button", "loading reagent");
            if (const SpawnerSystem* ground = Ground(converter)) return hunter.HuntIn(*ground);
            return {};
        default: return {};
    }
}

Deed Refiner::Visit(const ConverterController& converter, std::string_view gauge, std::string_view deed) {
    const Vec3 site = converter.GetTransform().Position();
    if (!Hunter::CanSwimTo(site)) return {};
    // Arriving hands in as much reagent as the load has room for; the gauge then opens the panel. What did not fit
    // stays in the wallet, so at the site the gauge is pressed whatever is carried.
    const bool isThere = FlatDistance(PlayerController::GetAgentPosition(), site) <= kAtTheSite;
    if (Carried(converter) == 0 || isThere) {
        if (const Deed pressed = Press(fmt::format("{}/Gauge/{}", converter.GetObject().Name(), gauge))) return pressed;
    }
    if (hands.SwimToward(site, kAtTheSite)) hands.Rest();
    return std::string(deed);
}

const SpawnerSystem* Refiner::Ground(const ConverterController& converter) const {
    // The names run from richest down, so the first ground that passes is the best one. A ground
    // that is absent, has no spawner or has an unknown kind of prey is skipped, and null means
    // that none will do.
    for (const std::string_view name : kGrounds) {
        const Transform* child = converter.GetTransform().FindChild(name);
        const SpawnerSystem* ground = child ? child->GetObject().Find<SpawnerSystem>() : nullptr;
        if (!ground) continue;
        const EnemyConfigs* kind = ground->Collection().GetEnemy(ground->GetEnemyType());
        if (kind && kind->enemyLevel <= ExperienceManager::GetCurrentLevel()) return ground;
    }
    return nullptr;
}

}  // namespace zarv
