/*
 * Compares the player's shown level with a target, either directly or through a stored result. The
 * stored result is renewed at creation and whenever the level-up screen is hidden, so reaching the
 * level doesn't end the wait while that screen is open.
 */
#include "game/economy/nodes/level_waits.h"

#include "game/app/events/hud_events.h"
#include "game/economy/experience/experience_manager.h"

namespace zarv {

void WaitPlayerLevel::Describe(Fields& fields) {
    WaitUntilCondition::Describe(fields);
    fields("targetLevel", targetLevel);
}

std::string WaitPlayerLevel::GetCompositeName() const {
    return fmt::format("{} to {}", WaitUntilCondition::GetCompositeName(), targetLevel);
}

bool WaitPlayerLevel::Condition() {
    return ExperienceManager::GetShowingLevel() >= targetLevel;
}

void WaitUntilLevelUpHUDClosed::OnEnable() {
    EventManager::HUD::OnHideLevelUpHud.Add(this, &WaitUntilLevelUpHUDClosed::OnHideLevelUpHud);
}

void WaitUntilLevelUpHUDClosed::OnDisable() {
    EventManager::HUD::OnHideLevelUpHud.Remove(this, &WaitUntilLevelUpHUDClosed::OnHideLevelUpHud);
}

Task<CompositeResult> WaitUntilPuzzleLevelUpHUDClosed::OnRunning(CancellationToken token) {
    // Must precede the base run, which would otherwise start from a result for the old target.
    CheckLevel();
    return WaitUntilLevelUpHUDClosed::OnRunning(std::move(token));
}

}  // namespace zarv
