/*
 * Collects the gates of the active levels once loading is done, and puts aside those already
 * earned. A level-up queues the level gates that need exactly the level now shown, waits a second
 * and opens them in turn, each awaited to its end before the next. When the queue is empty the
 * level-up view is shown, even if no gate was queued.
 */
#include "game/buildings/gates/gate_manager.h"

#include "game/app/bridges/hud_views.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/player_events.h"
#include "game/app/levels/level_system.h"
#include "game/economy/experience/experience_manager.h"

namespace zarv {

namespace {

constexpr float kSecondsAfterLevelUp = 1;
constexpr float kSecondsAfterGate = 0.5f;

}  // namespace

void GateManager::Construct(RDataTutorial& tutorial) {
    dataTutorial = tutorial;
    Run(Init());
}

Task<> GateManager::Init() {
    // Listening starts before the wait, while gateList is still empty: a level-up in that time
    // queues nothing and leads only to the level-up view.
    EventManager::Player::OnLevelIncreased.Add(this, &GateManager::OnPlayerLevelIncreased);
    co_await Until(LevelSystem::IsAllLevelLoaded);
    for (const LevelProp& level : LevelSystem::Levels()) {
        if (!level.levelGo->ActiveInHierarchy()) continue;
        for (GateController* gate : level.levelGo->FindAllInChildren<GateController>()) {
            gateList.emplace_back(gate);
            if (WasOpenedBefore(*gate)) gate->SetInstantOpenGate();
        }
    }
}

bool GateManager::WasOpenedBefore(const GateController& gate) const {
    // A level gate for level 5 counts as opened from level 5 on. A tutorial gate also needs the
    // tutorial to be over, and other types are left to their own controllers.
    if (ExperienceManager::GetShowingLevel() < gate.gateOpenLevel) return false;
    return gate.gateType == GateType::LevelGate ||
           (gate.gateType == GateType::TutorialGate && !dataTutorial->GetTutorialActive());
}

void GateManager::OnPlayerLevelIncreased() {
    for (const Ref<GateController>& gate : gateList) {
        // Equality keeps gates of lower levels from being queued again on each later level-up.
        if (gate->gateType == GateType::LevelGate && gate->gateOpenLevel == ExperienceManager::GetShowingLevel()) {
            openQueue.push_back(gate);
        }
    }
    Run(CheckStart());
}

Task<> GateManager::CheckStart() {
    co_await Delay(kSecondsAfterLevelUp, Clock::Scaled);
    co_await CheckGate();
}

Task<> GateManager::CheckGate() {
    while (!openQueue.empty()) {
        // A copy, because the pop destroys the queue's own element before the gate is opened.
        const Ref<GateController> gate = openQueue.front();
        openQueue.pop_front();
        co_await OpenGate(gate);
    }
    HudViews::ShowLevelUpView();
}

Task<> GateManager::OpenGate(Ref<GateController> gate) {
    EventManager::HUD::OnUpgradeViewClosed.Invoke();
    EventManager::Player::OnShowGate.Invoke(*gate->gateTransform);
    EventManager::HUD::OnInGameViewClosed.Invoke();
    co_await gate->OpenGate();
    co_await Delay(kSecondsAfterGate, Clock::Scaled);
}

}  // namespace zarv
