/*
 * Draws the daily and weekly tasks, the milestone bar and the HUD's tasks button from what
 * TaskManager and MilestoneManager hold, and sends the player's claims back to them. The panel
 * first waits for both managers, then wires its buttons and event handlers and fills its tabs. A
 * tab keeps a pool of rows, and a row listens to the one task it shows. Completion and claim
 * events refresh both tabs, the milestone bar and the badges; opening the panel also sorts the
 * rows and returns to the daily tab.
 */
#include "game/progression/tasks/task_panel_ui.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/task_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/tasks/task_parse.h"
#include "game/progression/tasks/task_types.h"

namespace zarv {
namespace {

// A collected task no longer counts, even if it still reads as completed.
bool Claimable(const TaskBase& task) {
    return task.Progress().DidCompleted() && !task.Progress().DidCollected();
}

bool AnyClaimable(const TaskList& tasks) {
    return std::ranges::any_of(tasks, [](const auto& task) { return Claimable(*task); });
}

/// Claimable first, then those under way, then those collected.
int SortGroup(const TaskBase& task) {
    // Tested first, so a task that is both completed and collected lands in group 2 and not in
    // group 0.
    if (task.Progress().DidCollected()) return 2;
    return task.Progress().DidCompleted() ? 0 : 1;
}

// The cast cuts off the fraction, so the small addition saves a sum that floating point left just
// short of a whole number: 2.9999999999 gives 3, while 2.5 still gives 2.
std::string WholeNumber(double amount) {
    return FormatNumber(static_cast<std::int64_t>(amount + 1e-9));
}

}  // namespace

void TaskObject::Describe(Fields& fields) {
    fields("showButton", showButton)("completeButton", completeButton)("claimedMask", claimedMask);
    fields("taskBarFill", taskBarFill)("taskNameText", taskNameText)("taskRewardText", taskRewardText);
    fields("taskPriceText", taskPriceText)("barProgressText", barProgressText)("cheatButton", cheatButton);
    fields("movement", movement);
}

// Rows are reused, so texts and handlers are set only when the task differs from the one shown;
// the same task just has its bar and state redrawn. A task that differs must not be null, as its
// events are used at once.
void TaskObject::SetTask(const std::shared_ptr<TaskBase>& task) {
    const std::shared_ptr<TaskBase> previous = shown.lock();
    if (previous != task) {
        // The old task may live on in the task manager's list, and its progress would keep
        // redrawing this row.
        if (previous) previous->Events.OnTaskProgressed.RemoveAll(this);
        task->Events.OnTaskProgressed.Add(this, [this] {
            SetTaskBar();
            SetState();
        });
        // Held weakly, so a row does not keep its task alive; the methods below lock it again and
        // allow for null.
        shown = task;
        const TaskUIConfig* config = TaskManager::GetUIConfig(task->Name());
        // A type that the collection leaves out still shows its own line.
        const std::string lead = config && !config->description.empty() ? config->description + " " : "";
        taskNameText->SetText(lead + task->Description());
        taskRewardText->SetText(TaskRewardExtensions::GetRewardIcon(task->Reward));
        taskPriceText->SetText(TaskRewardExtensions::GetRewardAmount(task->Reward));
        // The buttons belong to the row and outlast the task. Without this removal a reused row
        // would run OnComplete once per task it has ever shown, all on one click.
        completeButton->OnClick.RemoveAll(this);
        completeButton->OnClick.Add(this, &TaskObject::OnComplete);
        if (showButton) {
            showButton->OnClick.RemoveAll(this);
            showButton->OnClick.Add(this, &TaskObject::ShowHint);
        }
        if (cheatButton) {
            cheatButton->OnClick.RemoveAll(this);
            cheatButton->OnClick.Add(this, &TaskObject::CheatActive);
        }
    }
    SetTaskBar();
    SetState();
}

void TaskObject::SetTaskBar() {
    const std::shared_ptr<TaskBase> task = shown.lock();
    if (!task) return;
    const TaskProgressBase& progress = task->Progress();
    // Both numbers lose their fraction here, while the bar's fill below comes from the task's own
    // ProgressAmount and can move between two whole counts.
    barProgressText->SetText(
        fmt::format("{}/{}", WholeNumber(progress.CurrentAmount()), WholeNumber(progress.RequirementAmount())));
    taskBarFill->SetFillAmount(static_cast<float>(progress.ProgressAmount()));
}

// Picks one of three looks, collected before completed. Each look sets the same buttons, movement
// and mask, so nothing of the previous look remains; a new look has to set them all too.
void TaskObject::SetState() {
    const std::shared_ptr<TaskBase> task = shown.lock();
    if (!task) return;
    if (task->Progress().DidCollected())
        SetClaimedGraphics();
    else if (task->Progress().DidCompleted())
        SetCompleteGraphics();
    else
        SetDefaultGraphics();
    CheatControl();
}

// A task with a hint offers the show button in place of the claim button. Without one, the claim
// button stays visible but cannot be pressed.
void TaskObject::SetDefaultGraphics() {
    const std::shared_ptr<TaskBase> task = shown.lock();
    const bool hint = task && task->ShowHint();
    if (showButton) showButton->GetObject().SetActive(hint);
    completeButton->GetObject().SetActive(!hint);
    completeButton->SetInteractable(false);
    if (movement) movement->SetEnabled(false);
    claimedMask->SetActive(false);
}

// Redraws the bar as well, so a caller that sets only this look still shows the final count.
void TaskObject::SetCompleteGraphics() {
    SetTaskBar();
    if (showButton) showButton->GetObject().SetActive(false);
    completeButton->GetObject().SetActive(true);
    completeButton->SetInteractable(true);
    if (movement) movement->SetEnabled(true);
    claimedMask->SetActive(false);
}

void TaskObject::SetClaimedGraphics() {
    if (showButton) showButton->GetObject().SetActive(false);
    completeButton->SetInteractable(false);
    completeButton->GetObject().SetActive(false);
    if (movement) movement->SetEnabled(false);
    claimedMask->SetActive(true);
}

void TaskObject::CheatControl() {
    // The debug button is offered only for a task that is still under way, and only where content turns it on.
    const std::shared_ptr<TaskBase> task = shown.lock();
    if (cheatButton && task && (task->Progress().DidCompleted() || task->Progress().DidCollected()))
        cheatButton->GetObject().SetActive(false);
}

// The click itself does not test the task: only SetCompleteGraphics makes the button pressable.
// The redraw afterwards shows the claim without relying on an event from the task.
void TaskObject::OnComplete() {
    if (const std::shared_ptr<TaskBase> task = shown.lock()) task->CollectReward();
    SetState();
}

// The cast gives null both for a task that is gone and for one that is not a CatchFishTask, so
// either click does nothing and leaves the panel open.
void TaskObject::ShowHint() {
    const std::shared_ptr<TaskBase> task = shown.lock();
    const auto* fish = dynamic_cast<const CatchFishTask*>(task.get());
    if (!fish) return;
    TaskManager::ShowHintTask(fish->ProgressCatchFish().targetEnemyType);
    EventManager::HUD::OnTaskPanelViewClosed.Invoke();
}

void TaskObject::CheatActive() {
    cheatButton->GetObject().SetActive(false);
    if (const std::shared_ptr<TaskBase> task = shown.lock()) task->CheatOnCompleted();
}

// The task can outlive the row, and its handler captures this row, so it has to be taken off here.
void TaskObject::OnDestroy() {
    if (const std::shared_ptr<TaskBase> task = shown.lock()) task->Events.OnTaskProgressed.RemoveAll(this);
}

void TaskTabUI::Describe(Fields& fields) {
    fields("taskObjectPrefab", taskObjectPrefab)("scrollParent", scrollParent)("emptyNote", emptyNote);
}

// Works on a copy of the list, so sorting arranges this tab's rows and leaves the task manager's
// order alone.
void TaskTabUI::SetTasks(const TaskList& source, bool sort) {
    TaskList tasks = source;
    if (sort) SortTasks(tasks);
    // The pool only grows. With 3 rows and 5 tasks, two rows are made; if 4 tasks follow, the
    // fifth row stays in the pool, hidden.
    while (taskObjects.size() < tasks.size())
        taskObjects.push_back(taskObjectPrefab.Instantiate(&scrollParent->GetTransform()).Require<TaskObject>());
    ResetAllTasks();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        taskObjects[i]->GetObject().SetActive(true);
        taskObjects[i]->SetTask(tasks[i]);
    }
    empty = tasks.empty();
    if (emptyNote) emptyNote->SetActive(empty);
}

void TaskTabUI::SortTasks(TaskList& tasks) {
    // For example, collected A, unfinished B, claimable C and claimable D have the keys 2, 1, 0
    // and 0, and come out as C, D, B, A.
    std::ranges::stable_sort(tasks, {}, [](const auto& task) { return SortGroup(*task); });
    sorted = true;
}

void TaskTabUI::ResetAllTasks() {
    for (const Ref<TaskObject>& row : taskObjects)
        if (row) row->GetObject().SetActive(false);
}

void TaskMainBarUI::Describe(Fields& fields) {
    fields("mainBarFill", mainBarFill)("progressText", progressText)("timerText", timerText);
    fields("rewardText", rewardText)("claimButton", claimButton)("progressColor", progressColor);
    fields("claimColor", claimColor)("claimText", claimText);
}

// Serves as both set-up and refresh. The handlers call this method again, as does every
// UpdatePanels, so the flag keeps them from being added a second time.
void TaskMainBarUI::InitializeMainBar() {
    if (!listening) {
        listening = true;
        EventManager::Task::OnMilestoneCompleted.Add(this, [this] { InitializeMainBar(); });
        EventManager::Task::OnMilestoneProgressed.Add(this, [this] { InitializeMainBar(); });
        EventManager::Task::OnMilestoneRewardClaimed.Add(this, [this] { InitializeMainBar(); });
        claimButton->OnClick.Add(this, [] {
            if (MilestoneManager::IsCurrentMilestoneComplete()) MilestoneManager::CollectReward();
        });
    }
    // With no current milestone the whole bar is hidden and its texts are left as they were.
    const MilestoneDetails* current = MilestoneManager::GetCurrentMilestone();
    if (!current) {
        GetObject().SetActive(false);
        return;
    }
    // The cast keeps the fraction, so 3 of 4 steps fill 0.75 of the bar. A total of zero gives an
    // empty bar instead of a division by zero.
    const float fill = current->totalStepCount > 0 ? float(current->currentStepCount) / current->totalStepCount : 0;
    mainBarFill->SetFillAmount(fill);
    progressText->SetText(fmt::format("{}/{}", current->currentStepCount, current->totalStepCount));
    rewardText->SetText(TaskRewardExtensions::ConvertRewardToText(current->Reward));
    const bool claimable = current->isCompleted && current->currentStepCount >= current->totalStepCount;
    if (claimable) {
        // Has to come after the step count is written, because the claim text replaces it in the
        // same field. The next refresh writes the count back first, which is why UINotifyEnd need
        // not touch the text.
        UINotifyStart();
    } else {
        UINotifyEnd();
    }
}

void TaskMainBarUI::UINotifyStart() {
    mainBarFill->SetColor(claimColor);
    progressText->SetText(claimText);
    claimButton->GetObject().SetActive(true);
}

void TaskMainBarUI::UINotifyEnd() {
    mainBarFill->SetColor(progressColor);
    claimButton->GetObject().SetActive(false);
}

void TaskMainBarUI::OnUpdate() {
    const TimeSpan left = TaskManager::RemainingTime();
    const std::array parts{left.Days(), left.Hours(), left.Minutes()};
    // The string is formatted again only when a part changes. The parts start at -1, which makes
    // the first frame build it; parts of 1, 2 and 5 read "1d. 2h. 05m.".
    if (parts != timerParts) {
        timerParts = parts;
        timerShown = fmt::format("{}d. {}h. {:02}m.", parts[0], parts[1], parts[2]);
    }
    timerText->SetText(timerShown);
}

void TaskPanelUI::Describe(Fields& fields) {
    fields("dailyButton", dailyButton)("weeklyButton", weeklyButton)("dailyTab", dailyTab)("weeklyTab", weeklyTab);
    fields("rankButton", rankButton)("rankTab", rankTab)("mainBar", mainBar)("daily", daily)("weekly", weekly)(
        "lockedNote", lockedNote);
    fields("mainBarButton", mainBarButton)("stepPopupCloseButton", stepPopupCloseButton);
    fields("stepRewardPopup", stepRewardPopup);
}

void TaskPanelUI::Construct() {
    Run(AsyncInit());
}

Task<> TaskPanelUI::AsyncInit() {
    // Until the lists are made, the panel only says when they will be.
    if (lockedNote) lockedNote->SetActive(true);
    mainBar->GetObject().SetActive(false);
    // Init fills the tabs and the milestone bar straight away, so both managers must be ready
    // before it runs.
    co_await Until([] { return TaskManager::DidTasksCreated() && MilestoneManager::Injected(); });
    Init();
}

void TaskPanelUI::Init() {
    if (lockedNote) lockedNote->SetActive(false);
    // Shown before UpdatePanels, which hides the bar again if there is no current milestone. In
    // the reverse order an empty bar would stay on screen.
    mainBar->GetObject().SetActive(true);
    dailyButton->OnClick.Add(this, &TaskPanelUI::OpenDailyTab);
    weeklyButton->OnClick.Add(this, &TaskPanelUI::OpenWeeklyTab);
    if (rankButton) rankButton->OnClick.Add(this, &TaskPanelUI::OpenRankTab);
    if (mainBarButton) mainBarButton->OnClick.Add(this, &TaskPanelUI::OpenStepRewardPopup);
    if (stepPopupCloseButton) stepPopupCloseButton->OnClick.Add(this, &TaskPanelUI::CloseStepRewardPopup);
    if (MilestoneManager* milestones = FindInScenes<MilestoneManager>(); milestones && stepRewardPopup)
        stepRewardPopup->Init(*milestones);
    // Refreshes caused by events leave the player on the open tab.
    EventManager::Task::OnTaskCompleted.Add(this, [this] { UpdatePanels(false); });
    EventManager::Task::OnTaskRewardClaimed.Add(this, [this] { UpdatePanels(false); });
    // The view may stay switched on while hidden, so each opening is heard as well.
    EventManager::HUD::OnTaskPanelViewOpened.Add(this, [this] {
        UpdatePanels(true);
        OpenDailyTab();
    });
    // OnEnable does nothing until this is set, so an enable that came before the lists were made
    // is caught up by the two calls below.
    initialized = true;
    UpdatePanels(true);
    OpenDailyTab();
}

void TaskPanelUI::OnEnable() {
    if (!initialized) return;
    UpdatePanels(true);
    OpenDailyTab();
}

// Fills the hidden tab too, because OpenTab only switches objects on and off and loads nothing.
void TaskPanelUI::UpdatePanels(bool sort) {
    dailyTab->SetTasks(TaskManager::GetDailyTasks(), sort);
    weeklyTab->SetTasks(TaskManager::GetWeeklyTasks(), sort);
    mainBar->InitializeMainBar();
    IsAnyDailyTaskCompleted() ? daily->ShowHint() : daily->HideHint();
    IsAnyWeeklyTaskCompleted() ? weekly->ShowHint() : weekly->HideHint();
}

// Asks the task manager and not the tabs, so TaskPanelOpener can call it without a panel at hand.
bool TaskPanelUI::IsAnyDailyTaskCompleted() {
    return AnyClaimable(TaskManager::GetDailyTasks());
}

bool TaskPanelUI::IsAnyWeeklyTaskCompleted() {
    return AnyClaimable(TaskManager::GetWeeklyTasks());
}

void TaskPanelUI::OpenDailyTab() {
    OpenTab(dailyTab->GetObject(), *dailyButton);
}

void TaskPanelUI::OpenWeeklyTab() {
    OpenTab(weeklyTab->GetObject(), *weeklyButton);
}

// Both the button and the tab are optional; with either missing the click does nothing.
void TaskPanelUI::OpenRankTab() {
    if (rankTab && rankButton) OpenTab(rankTab->GetObject(), *rankButton);
}

void TaskPanelUI::OpenStepRewardPopup() {
    if (!stepRewardPopup) return;
    stepRewardPopup->GetObject().SetActive(true);
    stepRewardPopup->SetMilestones();
    if (stepPopupCloseButton) stepPopupCloseButton->GetObject().SetActive(true);
}

void TaskPanelUI::CloseStepRewardPopup() {
    if (stepRewardPopup) stepRewardPopup->GetObject().SetActive(false);
    if (stepPopupCloseButton) stepPopupCloseButton->GetObject().SetActive(false);
}

void TaskPanelUI::CloseAllTabs() {
    dailyTab->GetObject().SetActive(false);
    weeklyTab->GetObject().SetActive(false);
    if (rankTab) rankTab->GetObject().SetActive(false);
    CloseStepRewardPopup();
}

// Closing everything first leaves one tab open at most and also shuts the step reward popup.
// Buttons are compared by address: the one passed in can't be pressed again while its tab is open,
// and the others can.
void TaskPanelUI::OpenTab(Object& tab, Button& button) {
    CloseAllTabs();
    tab.SetActive(true);
    // The chosen tab's button stays pressed.
    dailyButton->SetInteractable(&button != dailyButton.Get());
    weeklyButton->SetInteractable(&button != weeklyButton.Get());
    if (rankButton) rankButton->SetInteractable(&button != rankButton.Get());
}

void TaskPanelOpener::Describe(Fields& fields) {
    fields("hint", hint)("timerText", timerText);
}

void TaskPanelOpener::Construct() {
    Require<Button>().OnClick.Add(this, [this] {
        EventManager::HUD::OnTaskPanelViewOpened.Invoke();
        // Opening the panel clears the badge even if rewards still wait; the next completion or
        // claim works it out afresh.
        hint->SetActive(false);
    });
    EventManager::Task::OnTaskCompleted.Add(this, &TaskPanelOpener::CheckTasks);
    EventManager::Task::OnTaskRewardClaimed.Add(this, &TaskPanelOpener::CheckTasks);
    hint->SetActive(false);
}

void TaskPanelOpener::CheckTasks() {
    hint->SetActive(TaskPanelUI::IsAnyDailyTaskCompleted() || TaskPanelUI::IsAnyWeeklyTaskCompleted());
}

// Until the tasks exist the label shows the level that opens them, such as "LV 5", or "LV 0" while
// there are no remote definitions.
void TaskPanelOpener::OnUpdate() {
    if (!TaskManager::DidTasksCreated()) {
        timerText->SetText(fmt::format("LV {}", TaskManager::OpenLevel()));
        return;
    }
    const TimeSpan left = TaskManager::RemainingTime();
    timerText->SetText(fmt::format("{}D. {}H. ", left.Days(), left.Hours()));
}

// Added on enable and removed on disable, so showing the button repeatedly does not pile up
// handlers that each raise the close event.
void TaskPanelCloser::OnEnable() {
    Require<Button>().OnClick.Add(this, [] { EventManager::HUD::OnTaskPanelViewClosed.Invoke(); });
}

void TaskPanelCloser::OnDisable() {
    if (Button* button = Find<Button>()) button->OnClick.RemoveAll(this);
}

}  // namespace zarv
