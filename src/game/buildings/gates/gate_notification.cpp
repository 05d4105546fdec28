/*
 * Chooses the notice's text in Init, and shows the notice later only while the component is
 * enabled and the gate still counts as locked.
 */
#include "game/buildings/gates/gate_notification.h"

#include "game/economy/experience/experience_manager.h"
#include "game/framework/extensions/tween_extensions.h"

namespace zarv {

void GateNotification::Init(int neededLevel, GateType type) {
    level = neededLevel;
    gateType = type;
    // A quest gate matches neither branch and keeps the text it already has.
    if (type == GateType::Unlock) {
        levelText->SetText("Coming Soon");
    } else if (type != GateType::QuestGate) {
        levelText->SetText(fmt::format("Need Level {}", level));
    }
    CloseNotification();
}

void GateNotification::OpenNotification() {
    // An Unlock gate is locked at every level; another gate that needs level 5 is locked at 4 and
    // free at 5.
    const bool isLocked = gateType == GateType::Unlock || ExperienceManager::GetShowingLevel() < level;
    if (!Enabled() || !isLocked) return;
    Run(DoScalePunchFromZero(notificationGo->GetTransform()));
    notificationGo->SetActive(true);
}

void GateNotification::Disable() {
    CloseNotification();
    SetEnabled(false);
}

}  // namespace zarv
