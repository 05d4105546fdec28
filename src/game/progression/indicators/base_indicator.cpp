/*
 * Leads one arrow to a home base, or to the tutorial's spawner while that flag is set. Once the
 * levels are loaded, setup chooses the targets, places the arrow and sets the pulse, then
 * subscribes to the events that repeat each of these steps. The late update works from the targets
 * that were stored last and does not look them up again.
 */
#include "game/progression/indicators/base_indicator.h"

#include "game/app/bridges/progress_flags.h"
#include "game/app/events/base_events.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {

void BaseIndicator::Describe(Fields& fields) {
    fields("pulse", pulse)("openDistance", openDistance)("multiplier", multiplier);
    fields("graphics", graphics)("homeImage", homeImage)("distanceText", distanceText);
    fields("minDistance", minDistance)("maxDistance", maxDistance);
}

void BaseIndicator::Construct(ILevelSystem& levels) {
    // Has to be set before `Init` starts, since `ChooseTargets` reads it.
    levelSystem = levels;
    Run(Init());
}

Task<> BaseIndicator::Init() {
    co_await Until(LevelSystem::IsAllLevelLoaded);
    ChooseTargets();
    PlaceOnRing();
    PulseWhileFull();
    EventManager::Base::OnAreaChanged.Add(this, &BaseIndicator::ChooseTargets);
    EventManager::Economy::OnToggleFullCapacity.Add(this, &BaseIndicator::PulseWhileFull);
    EventManager::Upgrade::OnStatUpdated.Add(this, [this](StatName stat) {
        if (stat == StatName::CatchingRadius) PlaceOnRing();
    });
}

void BaseIndicator::ChooseTargets() {
    const Level& coralSea = *levelSystem->GetLevel(1)->level;
    const Ref<BaseManager> local = levelSystem->GetCurrentLevel()->level->baseManager;
    // A base whose object is inactive counts as none, so the arrow leads to level 1's base until
    // an area change finds the local one active.
    baseManager = local && local->GetObject().ActiveInHierarchy() ? local : coralSea.baseManager;
    tutorialSpawner = coralSea.tutorialSpawner;
}

void BaseIndicator::PlaceOnRing() {
    arrows::PlaceOnRing(graphics->GetTransform(), minDistance, maxDistance);
}

void BaseIndicator::PulseWhileFull() {
    if (CapacityManager::IsFullCapacity()) {
        pulse->Play();
    } else {
        pulse->Stop();
    }
}

void BaseIndicator::OnLateUpdate() {
    // `ChooseTargets` stores the base and the spawner together, so without a base the spawner is
    // not read either. Odd frames are skipped: of frames 10, 11 and 12, the arrow turns on 10 and
    // 12.
    if (!baseManager || Time::FrameCount() % 2 != 0) return;
    const bool inPen = *TutorialFlag::isTutorial;
    const Transform& target = inPen ? *tutorialSpawner : baseManager->GetBaseTransform();
    // `openDistance` applies to the base alone; the pen has a fixed threshold.
    const float threshold = inPen ? arrows::kOpenDistance : openDistance;
    homeImage->SetActive(!inPen);
    // The pen's fish have no mark of their own, so their arrow stays.
    graphics->SetActive(arrows::Aim(GetTransform(), target.Position(), *distanceText, threshold, multiplier, !inPen));
}

}  // namespace zarv
