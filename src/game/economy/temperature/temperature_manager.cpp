/*
 * Samples the heat around the player in the deep sea, eases the stored temperature towards it and
 * feeds that to the gauge, whose level and amount then go to the panel. Elsewhere the temperature
 * is held at 24 and the gauge runs on only until it is empty. Setup is a task that waits for the
 * levels, and frame updates return early until it is done. Events for game state, stats, area and
 * coolers act on the same gauge, view flag and current cooler.
 */
#include "game/economy/temperature/temperature_manager.h"

#include "engine/core/time.h"
#include "game/app/bridges/player_whereabouts.h"
#include "game/app/events/base_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/temperature/cooler_manager.h"

namespace zarv {

namespace {

constexpr int kDeepSea = 2;
constexpr float kOutOfLava = 24;
constexpr float kSmoothing = 3;
constexpr float kViewSeconds = 3;
constexpr int kTopLevel = 5;

}  // namespace

void TemperatureManager::Describe(Fields& fields) {
    fields("defaultTemperature", defaultTemperature)("temperatureUI", temperatureUI);
    fields("temperatureLevel", temperatureLevel)("temperatureTutorial", temperatureTutorial);
}

// The flag cleared here is static, so an earlier instance may have left it set. It must be cleared
// before Init starts, as Init sets it at its end.
void TemperatureManager::Construct(ILevelSystem& levels, IGameStateBroker& broker) {
    levelSystem = levels;
    gameStateBroker = broker;
    *injected = false;
    Run(Init());
}

Task<> TemperatureManager::Init() {
    co_await Until([] { return LevelSystem::IsAllLevelLoaded(); });
    gameStateSubscription = gameStateBroker->Subscribe(this, [this](GameState state) { OnGameStateChanged(state); });
    temperaturePoints.clear();
    if (const LevelProp* deepSea = levelSystem->GetLevel(kDeepSea)) {
        // Points that are inactive now are gathered too, since CalculateTemperature can test
        // activity when it samples; one switched on later counts without a new search.
        for (TemperaturePoint* point : deepSea->levelGo->FindAllInChildren<TemperaturePoint>(Search::IncludeInactive)) {
            temperaturePoints.emplace_back(point);
        }
    }
    temperatureLevel->Init(*temperatureUI);
    temperatureUI->LevelChanged(0, kTopLevel, false);
    temperatureUI->HideView(true);
    EventManager::Upgrade::OnStatUpdated.Add(this, &TemperatureManager::OnStatUpdated);
    EventManager::Base::OnAreaChanged.Add(this, &TemperatureManager::OnAreaChanged);
    TemperatureSystemEventBus::OnActivateCooler.Add(this, &TemperatureManager::OnActivateCooler);
    TemperatureSystemEventBus::OnDeactivateCooler.Add(this, &TemperatureManager::OnDeactivateCooler);
    *injected = true;
}

void TemperatureManager::OnDestroy() {
    // Each handler would end with this object anyway; the broker's subscription is let go here as well, as the
    // four others are.
    gameStateSubscription.Dispose();
    EventManager::Upgrade::OnStatUpdated.RemoveAll(this);
    EventManager::Base::OnAreaChanged.RemoveAll(this);
    TemperatureSystemEventBus::OnActivateCooler.RemoveAll(this);
    TemperatureSystemEventBus::OnDeactivateCooler.RemoveAll(this);
}

bool TemperatureManager::IsInDeepSea() const {
    return LevelSystem::CurrentLevelNoStatic() == kDeepSea;
}

void TemperatureManager::OnUpdate() {
    if (!*injected || gameStateBroker->CurrentGameState() != GameState::Running) return;
    if (IsInDeepSea()) {
        RunTemperature();
        RunFactor();
    } else {
        temperature = kOutOfLava;
        if (temperatureLevel->currentLevel > 0 || temperatureLevel->currentCoolingAmount > 0) RunFactor();
    }
    TemperatureViewControl();
}

void TemperatureManager::RunTemperature() {
    const Ref<Transform> player = *PlayerWhereabouts::agent;
    if (!temperatureTutorial->DidTutorialFinished() || !player) return;
    const float target = CalculateTemperature(*player, false);
    // With a delta of 0.02 the step is 0.06 of the gap, so 24 moves to 27 when the target is 74.
    // The clamp keeps a long frame from overshooting the target.
    temperature += (target - temperature) * Clamp01(kSmoothing * Time::Delta());
}

// Averages the local temperatures by weight: 0.5 at 60 and 0.25 at 30 give 37.5 / 0.75 = 50, and a
// cooler of 10 brings that to 40. A call also overwrites the area level that RunFactor passes to
// the gauge.
float TemperatureManager::CalculateTemperature(const Transform& target, bool isCoolPoint) {
    currentMaxAreaLevel = 0;
    isInCoolPoint = false;
    float weighted = 0;
    float weights = 0;
    for (const Ref<TemperaturePoint>& point : temperaturePoints) {
        if (!point) continue;
        if (isCoolPoint ? point->isCoolPoint : !point->GetObject().ActiveInHierarchy()) continue;
        // This call also refreshes the point's localTemperature, so it has to come before the
        // reads below.
        const float weight = point->CalculateWeight(target);
        if (weight <= 0) continue;
        currentMaxAreaLevel = point->temperatureAreaMaxLevel;
        // A cool point that reaches the target ends the search: its own temperature is returned
        // with no averaging, no cooler and no lower limit.
        if (point->isCoolPoint) {
            isInCoolPoint = true;
            return point->localTemperature;
        }
        weighted += weight * point->localTemperature;
        weights += weight;
    }
    if (weights == 0) return defaultTemperature;
    const float cooling = currentCoolerManager ? currentCoolerManager->coolDownTemperature : 0;
    return std::max(weighted / weights - cooling, defaultTemperature);
}

void TemperatureManager::RunFactor() {
    const bool cooling = static_cast<bool>(currentCoolerManager);
    const float coolDownAmount = cooling ? currentCoolerManager->coolDownAmount : 1;
    const int levelDownAmount = cooling ? currentCoolerManager->levelDownAmount : 0;
    // The samples go in before the gauge is run, and the panel is filled last so that it shows the
    // result of this frame.
    temperatureLevel->CalculateFactor(temperature, currentMaxAreaLevel, levelDownAmount, coolDownAmount, cooling);
    temperatureLevel->RunFactor(currentMaxAreaLevel);
    const TemperatureLevel& level = *temperatureLevel;
    temperatureUI->SetCoolingAmount(level.currentLevel, level.currentCoolingAmount, level.currentCoolingCapacity,
                                    level.isMax);
}

// The countdown moves only while the panel is shown and the gauge is empty. When it runs out in
// the deep sea, the panel stays and another three seconds begin; after leaving, the panel hides at
// the next expiry.
void TemperatureManager::TemperatureViewControl() {
    const double gauge = temperatureLevel->currentCoolingAmount;
    if (isViewShowing && gauge <= 0) {
        viewTimer -= Time::Delta();
        if (viewTimer > 0) return;
        if (!IsInDeepSea()) {
            temperatureUI->HideView(false);
            isViewShowing = false;
        }
        viewTimer = kViewSeconds;
    } else if (!isViewShowing && gauge > 0) {
        ShowTemperatureView();
    }
}

void TemperatureManager::ShowTemperatureView() {
    // Returning before the flag is set lets TemperatureViewControl ask again on later frames while
    // the gauge holds heat.
    if (!temperatureTutorial->DidTutorialFinished()) return;
    temperatureUI->ShowView();
    isViewShowing = true;
}

void TemperatureManager::Respawn() {
    temperatureUI->LevelChanged(0, kTopLevel, false);
    temperatureLevel->Reset();
    temperatureLevel->Init(*temperatureUI);
}

void TemperatureManager::ResetCooler() {
    currentCoolerManager = {};
    temperatureUI->ToggleCoolerImage(false);
}

void TemperatureManager::OnGameStateChanged(GameState state) {
    if (state == GameState::Running && IsInDeepSea()) {
        Respawn();
        ShowTemperatureView();
    } else if (state == GameState::Fail) {
        temperatureUI->HideView(false);
        isViewShowing = false;
        ResetCooler();
    }
}

void TemperatureManager::OnAreaChanged() {
    if (IsInDeepSea()) ShowTemperatureView();
}

void TemperatureManager::OnStatUpdated(StatName stat) {
    if (stat == StatName::Cooling) temperatureLevel->ReloadCoolingData();
}

void TemperatureManager::OnActivateCooler(CoolerManager& cooler) {
    currentCoolerManager = cooler;
    temperatureUI->ToggleCoolerImage(true);
}

void TemperatureManager::OnDeactivateCooler(CoolerManager& cooler) {
    // If cooler B took over from A, a late notice that A was left must not switch B off.
    if (currentCoolerManager.Get() != &cooler) return;
    ResetCooler();
}

}  // namespace zarv
