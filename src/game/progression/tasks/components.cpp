#include "game/progression/tasks/components.h"

#include "engine/scene/registry.h"
#include "game/progression/mailbox/mail_box_manager.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/milestones/milestone_track.h"
#include "game/progression/milestones/milestone_track_hud.h"
#include "game/progression/playtime/playtime_control_system.h"
#include "game/progression/tasks/task_manager.h"
#include "game/progression/tasks/task_panel_ui.h"

namespace zarv {

void RegisterTasks(Registry& registry) {
    registry.Add<TaskManager, MilestoneManager, PlaytimeControlSystem, MailBoxManager>();
    registry.Add<TaskObject, TaskTabUI, TaskMainBarUI, TaskPanelUI, TaskPanelOpener, TaskPanelCloser>();
    registry.Add<TaskRewardStepPopup, MailBoxObject, UIMailboxNotification, MailBoxOpener, MailBoxCloser>();
    registry.Add<MilestoneController, MilestoneHUD, MilestoneUIRewardLayout, MilestoneUIRewardElement>();
    registry.Add<MilestoneUIClaimLayout, MilestoneUIProgressLayout, ScrollMovement>();
}

}  // namespace zarv
