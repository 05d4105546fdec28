#pragma once

#include <deque>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/tasks/task_base.h"

namespace zarv {

/// The banner that names each task the moment it is done, one after another in the order they were done; a tap on it
/// opens the task panel, which puts the banners away.
class TaskCompletePopup : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override { Dispose(); }

    void EnqueueTask(TaskBase& task);
    void OpenPanel();
    /// What the banner says of a task: its type's line, then its own.
    static std::string BannerText(const TaskBase& task);
    bool IsTaskBeingProcessed() const { return isTaskBeingProcessed; }

private:
    Task<> ProcessNextTask(CancellationToken token);
    Task<> SetPopupAsync(Ref<TaskBase> task, CancellationToken token);
    void OnTaskPanelViewOpened();
    void Dispose();

    Ref<UiView> view;
    Ref<Text> taskName;
    Ref<Button> button;
    float showDuration = 2.5f;
    float hideDuration = 0.4f;
    std::deque<Ref<TaskBase>> taskCompletedQueue;
    bool isTaskBeingProcessed = false;
    CancellationSource taskCompleteQueueCts;
};

/// Says the task-complete view is closed again three seconds after each completion.
class CompletePanelOpener : public RBehaviour {
public:
    void Construct();

private:
    void ShowPanelAndClose();
    Task<> OpenPanel();
};

}  // namespace zarv
