#include "game/progression/tasks/task_complete_popup.h"

#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/task_events.h"
#include "game/app/queue/player_holds.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/app/widgets/message_turns.h"
#include "game/progression/tasks/task_manager.h"

namespace zarv {
namespace {

/// Longer than the pop-up queue's pause between two offers.
constexpr double kSettleSeconds = 2 * PopUpQueueSystem::kPauseSeconds;

/// A banner is not laid over a screen: one that holds the turn, or a panel that covers the game, whose tabs and title
/// lie where the banner drops in.
bool IsSpokenOver() {
    return MessageTurns::IsHeld() || PlayerHolds::IsCoveredByAScreen();
}

}  // namespace

void TaskCompletePopup::Describe(Fields& fields) {
    fields("view", view)("taskName", taskName)("button", button);
    fields("showDuration", showDuration)("hideDuration", hideDuration);
}

void TaskCompletePopup::OnCreate() {
    taskCompleteQueueCts = CancellationSource();
    EventManager::Task::OnTaskCompleted.Add(this, &TaskCompletePopup::EnqueueTask);
    if (button) button->OnClick.Add(this, &TaskCompletePopup::OpenPanel);
    EventManager::HUD::OnTaskPanelViewOpened.Add(this, &TaskCompletePopup::OnTaskPanelViewOpened);
    // A screen that takes the turn is not spoken over: a banner still showing goes at once, rather than slide away
    // over the panel that springs up under it.
    MessageTurns::OnHeldChanged().Add(this, [this](bool held) {
        if (held) view->HideInstantly();
    });
    view->HideInstantly();
}

void TaskCompletePopup::OnTaskPanelViewOpened() {
    // The panel shows every finished task in its row, so the banners still to come have nothing more to say.
    taskCompletedQueue.clear();
    taskCompleteQueueCts.Cancel();
    taskCompleteQueueCts = CancellationSource();
    isTaskBeingProcessed = false;
    view->Hide();
}

std::string TaskCompletePopup::BannerText(const TaskBase& task) {
    const TaskUIConfig* config = TaskManager::GetUIConfig(task.Name());
    // A type that the collection leaves out has no line of its own; the task's says enough.
    if (!config || config->description.empty()) return task.Description();
    return config->description + " " + task.Description();
}

void TaskCompletePopup::EnqueueTask(TaskBase& task) {
    taskCompletedQueue.emplace_back(task);
    if (!isTaskBeingProcessed) Run(ProcessNextTask(taskCompleteQueueCts.Token()));
}

Task<> TaskCompletePopup::ProcessNextTask(CancellationToken token) {
    isTaskBeingProcessed = true;
    while (!taskCompletedQueue.empty()) {
        const Ref<TaskBase> task = taskCompletedQueue.front();
        taskCompletedQueue.pop_front();
        // A day's list may be made anew before its banner's turn comes.
        if (task) co_await SetPopupAsync(task, token);
    }
    isTaskBeingProcessed = false;
}

Task<> TaskCompletePopup::SetPopupAsync(Ref<TaskBase> task, CancellationToken token) {
    // A banner waits its turn while a screen holds it, as the toasts do, and a moment more once the turn is let go:
    // the pop-up queue puts up its next offer a pause after the last one closes.
    // A screen that comes up while it shows puts it away at once, rather than lie under its tabs, and it is named
    // again once that screen has gone.
    for (bool spokenOver = true; spokenOver;) {
        while (IsSpokenOver()) {
            co_await While(IsSpokenOver, token);
            co_await Delay(kSettleSeconds, Clock::Real, token);
        }
        if (!task) co_return;
        taskName->SetText(BannerText(*task));
        view->Show();
        const double until = Time::Now(Clock::Scaled) + showDuration;
        co_await While([until] { return Time::Now(Clock::Scaled) < until && !IsSpokenOver(); }, token);
        spokenOver = IsSpokenOver();
        if (spokenOver) view->HideInstantly();
    }
    view->Hide();
    co_await Delay(hideDuration, Clock::Scaled, token);
}

void TaskCompletePopup::OpenPanel() {
    EventManager::HUD::OnTaskPanelViewOpened.Invoke();
}

void TaskCompletePopup::Dispose() {
    EventManager::Task::OnTaskCompleted.RemoveAll(this);
    EventManager::HUD::OnTaskPanelViewOpened.RemoveAll(this);
    MessageTurns::OnHeldChanged().RemoveAll(this);
    taskCompleteQueueCts.Cancel();
    if (button) button->OnClick.RemoveAll(this);
}

void CompletePanelOpener::Construct() {
    EventManager::Task::OnTaskCompleted.Add(this, &CompletePanelOpener::ShowPanelAndClose);
}

void CompletePanelOpener::ShowPanelAndClose() {
    Run(OpenPanel());
}

Task<> CompletePanelOpener::OpenPanel() {
    co_await Delay(3, Clock::Scaled);
    EventManager::HUD::OnTaskCompleteViewClosed.Invoke();
}

}  // namespace zarv
