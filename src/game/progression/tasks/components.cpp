/*
 * Tells the registry which component types belong to the tasks, the milestone track, the play time
 * and the mailbox. It holds no state; a new component of these systems is added to one of the
 * lists below.
 */
#include "game/progression/tasks/components.h"

#include "engine/scene/registry.h"
#include "game/progression/mailbox/mail_box_manager.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/milestones/milestone_track.h"
#include "game/progression/milestones/milestone_track_hud.h"
#include "game/progression/playtime/playtime_control_system.h"
#include "game/progression/tasks/task_complete_popup.h"
#include "game/progression/tasks/task_manager.h"
#include "game/progression/tasks/task_panel_ui.h"
#include "game/progression/tasks/task_reward_step_popup.h"

namespace zarv {

void RegisterTasks(Registry& registry) {
    // TaskManager leans on its neighbours here: it reads completed milestones through
    // MilestoneManager when it saves, and takes its cue to mail rewards from the play-time events.
    registry.Add<TaskManager, MilestoneManager, PlaytimeControlSystem, MailBoxManager>();
    registry.Add<TaskObject, TaskMainBarUI, TaskPanelUI, TaskPanelOpener, TaskPanelCloser>();
    registry.Add<TaskRewardStepPopup, MailBoxObject, UIMailboxNotification, MailBoxOpener, MailBoxCloser>();
    registry.Add<MilestoneController, MilestoneHUD, MilestoneUIRewardLayout, MilestoneUIRewardElement>();
    registry.Add<MilestoneUIClaimLayout, MilestoneUIProgressLayout, ScrollMovement>();
    registry.Add<TaskCompletePopup, CompletePanelOpener, TaskRewardStepObject, TaskDailyTabUI, TaskWeeklyTabUI>();
    registry.Add<DailyWeeklyButton, TaskRankTabUI, TaskInGameButton>();
}

}  // namespace zarv
