/*
 * Claims what is finished in the task panel, one press per call, and opens that panel only while a
 * daily task, a weekly task or the current milestone is complete. Closing it after a look with
 * nothing to press starts a rest on the unscaled clock, which holds back Pursue but not UsePanel.
 */
#include "driver/autoplayer/task_claimer.h"

#include "engine/core/time.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/tasks/task_panel_ui.h"

namespace zarv {
namespace {

constexpr double kRestSeconds = 60;

bool MilestoneWaits() {
    const MilestoneDetails* current = MilestoneManager::GetCurrentMilestone();
    return current && current->isCompleted && MilestoneManager::IsCurrentMilestoneComplete();
}

}  // namespace

Deed TaskClaimer::UsePanel() {
    if (!hands.Button("TaskPanel/Close")) return {};
    // Only a finished task's button and a full milestone's can be pressed.
    if (const Deed deed = Press("TaskPanel/Claim")) return deed;
    if (TaskPanelUI::IsAnyWeeklyTaskCompleted())
        if (const Deed deed = Press("TaskPanel/WeeklyButton")) return deed;
    if (TaskPanelUI::IsAnyDailyTaskCompleted())
        if (const Deed deed = Press("TaskPanel/DailyButton")) return deed;
    // Set before the close is pressed: a look that ends at second 100 keeps Pursue quiet until
    // second 160.
    restUntil = Time::Now(Clock::Unscaled) + kRestSeconds;
    return Press("TaskPanel/Close");
}

Deed TaskClaimer::Pursue() {
    if (Time::Now(Clock::Unscaled) < restUntil) return {};
    if (!TaskPanelUI::IsAnyDailyTaskCompleted() && !TaskPanelUI::IsAnyWeeklyTaskCompleted() && !MilestoneWaits())
        return {};
    return Press("TaskButton");
}

}  // namespace zarv
