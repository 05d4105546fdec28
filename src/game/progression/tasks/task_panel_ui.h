#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/tasks/task_manager.h"

namespace zarv {

/// One task: what it asks for, what it pays, how far it is, and the button that collects it.
class TaskObject : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void SetTask(const std::shared_ptr<TaskBase>& task);
    void OnDestroy() override;

private:
    void SetTaskBar();
    void SetState();
    void OnComplete();
    void ShowHint();
    void CheatActive();

    Ref<Button> showButton;
    Ref<Button> completeButton;
    Ref<Object> claimedMask;
    Ref<Image> taskBarFill;
    Ref<Text> taskNameText;
    Ref<Text> taskRewardText;
    Ref<Text> taskPriceText;
    Ref<Text> barProgressText;
    Ref<Button> cheatButton;
    std::weak_ptr<TaskBase> shown;
};

/// A list of tasks, claimable ones first and collected ones last when it is opened.
class TaskTabUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void SetTasks(const TaskList& tasks, bool sort);
    bool IsEmpty() const { return empty; }

private:
    Template taskObjectPrefab;
    Ref<RectTransform> scrollParent;
    Ref<Object> emptyNote;
    std::vector<Ref<TaskObject>> rows;
    bool empty = true;
};

/// The current milestone: its steps, the time left of the week, and its claim once full.
class TaskMainBarUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void InitializeMainBar();
    void OnUpdate() override;

private:
    Ref<Image> mainBarFill;
    Ref<Text> progressText;
    Ref<Text> timerText;
    Ref<Text> rewardText;
    Ref<Button> claimButton;
    Color progressColor = {0.45f, 0.88f, 0.23f, 1};
    Color claimColor = {1, 0.78f, 0.2f, 1};
    std::string claimText = "CLAIM!";
    bool listening = false;
};

class TaskRewardStepPopup;

/// The panel of daily and weekly tasks. It waits for the lists, and refreshes on every completion and claim.
class TaskPanelUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct();
    void OnEnable() override;

    void OpenDailyTab();
    void OpenWeeklyTab();
    static bool IsAnyDailyTaskCompleted();
    static bool IsAnyWeeklyTaskCompleted();

private:
    Task<> AsyncInit();
    void Init();
    void UpdatePanels(bool sort);
    void OpenTab(bool daily);
    void ShowSteps(bool shown);

    Ref<Button> dailyButton;
    Ref<Button> weeklyButton;
    Ref<TaskTabUI> dailyTab;
    Ref<TaskTabUI> weeklyTab;
    Ref<TaskMainBarUI> mainBar;
    Ref<Object> dailyHint;
    Ref<Object> weeklyHint;
    Ref<Object> lockedNote;
    Ref<Button> stepsButton;
    Ref<Button> stepsCloseButton;
    Ref<TaskRewardStepPopup> stepRewardPopup;
    bool initialized = false;
};

/// The HUD's button to the tasks: the time left of the day's and week's window, and a badge while a task waits.
class TaskPanelOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct();
    void OnUpdate() override;

private:
    void CheckTasks();

    Ref<Object> hint;
    Ref<Text> timerText;
};

class TaskPanelCloser : public RBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// The milestone steps, each with its reward; the current one is claimed here once full.
class TaskRewardStepPopup : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void SetMilestones();
    void OnEnable() override { SetMilestones(); }

private:
    Template stepPrefab;
    Ref<RectTransform> steps;
    std::vector<Ref<Object>> rows;
};

}  // namespace zarv
