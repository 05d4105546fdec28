/*
 * Decides when an arrow leads to a home base and tells the `BaseIndicatorManager` to show or hide
 * it. The events and the delayed first check all end in `RefreshState`, which asks the subclass
 * through `CanShow`. That question may also write the item's state, which then goes into the
 * display data.
 */
#include "game/progression/indicators/base_indicator_items.h"

#include "game/app/bridges/progress_flags.h"
#include "game/app/events/base_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/progression/tutorial/tutorial_manager.h"

namespace zarv {

namespace {

constexpr double kInitSeconds = 3;
constexpr int kDeepSea = 2;

}  // namespace

void BaseIndicatorItem::Describe(Fields& fields) {
    IndicatorItem::Describe(fields);
    fields("config", config)("areaNo", areaNo);
}

void BaseIndicatorItem::Construct(BaseIndicatorManager& indicators, ILevelSystem& levels) {
    manager = indicators;
    levelSystem = levels;
    Run(InitAfterPause());
}

void BaseIndicatorItem::OnEnable() {
    EventManager::Tutorial::OnInBase.Add(this, &BaseIndicatorItem::RefreshState);
}

void BaseIndicatorItem::OnDisable() {
    EventManager::Tutorial::OnInBase.RemoveAll(this);
}

Task<> BaseIndicatorItem::InitAfterPause() {
    co_await Delay(kInitSeconds, Clock::Scaled);
    co_await Until(LevelSystem::IsAllLevelLoaded);
    Init();
}

void BaseIndicatorItem::Init() {
    EventManager::Base::OnAreaChanged.Add(this, &BaseIndicatorItem::RefreshState);
    RefreshState();
}

void BaseIndicatorItem::RefreshState() {
    // Without the manager that `Construct` supplies, an event changes nothing.
    if (!manager) return;
    // `CanShow` has to come before the display data is built, because it may set the state that
    // `GetIndicatorState` returns.
    if (CanShow()) {
        manager->ShowIndicator(*this, {GetIndicatorState(), config->indicatorColor, config->indicatorSprite});
    } else {
        manager->HideIndicator(*this);
    }
}

// Writes the state as well as answering, and so raises `OnIndicatorStateChanged` on each call that
// returns true. When it returns false, the state keeps its last value.
bool BaseIndicatorItem::ShowsInOwnSea() {
    if (levelSystem->CurrentLevelNo() != areaNo) return false;
    SetIndicatorState(CapacityManager::IsFullCapacity() ? IndicatorState::Completed : IndicatorState::Null);
    return true;
}

bool BaseIndicatorItem::IsInDeepSea() const {
    return levelSystem->CurrentLevelNo() == kDeepSea;
}

bool BaseIndicatorItem::IsDeepSeaBaseActive() const {
    const LevelProp* deepSea = levelSystem->GetLevel(kDeepSea);
    // The level and its base may each be absent, which counts as not active.
    if (!deepSea || !deepSea->level || !deepSea->level->baseManager) return false;
    return deepSea->level->baseManager->GetObject().ActiveInHierarchy();
}

void CoralSeaBaseIndicator::OnEnable() {
    BaseIndicatorItem::OnEnable();
    EventManager::Tutorial::OnEatFish.Add(this, &CoralSeaBaseIndicator::OnEatFish);
}

void CoralSeaBaseIndicator::OnDisable() {
    BaseIndicatorItem::OnDisable();
    EventManager::Tutorial::OnEatFish.RemoveAll(this);
}

void CoralSeaBaseIndicator::Init() {
    // Outside the tutorial no meal is awaited. The flag must be set before the base `Init`, whose
    // first refresh would otherwise hide the arrow until the next event.
    if (!*TutorialFlag::isTutorial) hasEatFish = true;
    BaseIndicatorItem::Init();
}

bool CoralSeaBaseIndicator::CanShow() {
    if (!GetObject().ActiveInHierarchy() || !hasEatFish) return false;
    // With `areaNo` 1, the arrow shows in level 1, shows in level 2 while that has no active base,
    // and does not show in a level 3.
    return ShowsInOwnSea() || (IsInDeepSea() && !IsDeepSeaBaseActive());
}

void CoralSeaBaseIndicator::OnEatFish() {
    // The flag is never cleared, so emptying the stomach later does not take the arrow away.
    if (CapacityManager::CurrentCapacity() >= TutorialManager::kCargoToOpenGate) hasEatFish = true;
    RefreshState();
}

void DeepSeaBaseIndicatorItem::OnEnable() {
    BaseIndicatorItem::OnEnable();
    // An unlocked base can change the answer of `CanShow` while the player stays in the same sea.
    EventManager::Base::OnNewBaseUnlocked.Add(this, &DeepSeaBaseIndicatorItem::RefreshState);
}

void DeepSeaBaseIndicatorItem::OnDisable() {
    BaseIndicatorItem::OnDisable();
    EventManager::Base::OnNewBaseUnlocked.RemoveAll(this);
}

}  // namespace zarv
