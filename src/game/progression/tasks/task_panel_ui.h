#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/widgets/manual_button_movement.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/tasks/task_manager.h"
#include "game/progression/tasks/task_reward_step_popup.h"

namespace zarv {

/// One task: what it asks for, what it pays, how far it is, and the button that collects it.
class TaskObject : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void SetTask(const std::shared_ptr<TaskBase>& task);
    void OnDestroy() override;

    void SetTaskBar();
    void SetDefaultGraphics();
    void SetCompleteGraphics();
    void SetClaimedGraphics();

private:
    void SetState();
    void OnComplete();
    void ShowHint();
    void CheatControl();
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
    /// Bobs the claim button while the reward waits.
    Ref<ButtonMovement> movement;
    std::weak_ptr<TaskBase> shown;
};

/// A list of tasks, claimable ones first and collected ones last when it is opened.
class TaskTabUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void SetTasks(const TaskList& tasks, bool sort);
    /// Claimable first, then those under way, then those collected; each group keeps its order.
    void SortTasks(TaskList& tasks);
    void ResetAllTasks();
    bool IsEmpty() const { return empty; }

private:
    Template taskObjectPrefab;
    Ref<RectTransform> scrollParent;
    Ref<Object> emptyNote;
    std::vector<Ref<TaskObject>> taskObjects;
    bool sorted = false;
    bool empty = true;
};

/// Today's tasks.
class TaskDailyTabUI : public TaskTabUI {};

/// The week's tasks.
class TaskWeeklyTabUI : public TaskTabUI {};

/// A tab's button, with its badge while one of its tasks waits to be claimed.
class DailyWeeklyButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("hint", hint); }
    void ShowHint() { hint->SetActive(true); }
    void HideHint() { hint->SetActive(false); }

private:
    Ref<Object> hint;
};

/// The current milestone: its steps, the time left of the week, and its claim once full.
class TaskMainBarUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void InitializeMainBar();
    void OnUpdate() override;

private:
    /// The milestone is full: the bar calls for its claim.
    void UINotifyStart();
    void UINotifyEnd();

    Ref<Image> mainBarFill;
    Ref<Text> progressText;
    Ref<Text> timerText;
    Ref<Text> rewardText;
    Ref<Button> claimButton;
    Color progressColor = {0.45f, 0.88f, 0.23f, 1};
    Color claimColor = {1, 0.78f, 0.2f, 1};
    std::string claimText = "CLAIM!";
    bool listening = false;
    /// The days, hours and minutes that `timerShown` reads: the text changes once a minute, not once a frame.
    std::array<int, 3> timerParts{-1, -1, -1};
    std::string timerShown;
};

/// The tasks panel's ranking tab. There is no ranking of tasks yet: what the tab shows is the scene's own.
class TaskRankTabUI : public RBehaviour {
public:
    void Init() {}
    void SetRanks() {}
};

/// The panel of daily and weekly tasks. It waits for the lists, and refreshes on every completion and claim.
class TaskPanelUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct();
    void OnEnable() override;

    void OpenDailyTab();
    void OpenWeeklyTab();
    void OpenRankTab();
    static bool IsAnyDailyTaskCompleted();
    static bool IsAnyWeeklyTaskCompleted();

private:
    Task<> AsyncInit();
    void Init();
    void UpdatePanels(bool sort);
    void OpenTab(Object& tab, Button& button);
    void CloseAllTabs();
    void OpenStepRewardPopup();
    void CloseStepRewardPopup();

    Ref<Button> dailyButton;
    Ref<Button> weeklyButton;
    Ref<TaskDailyTabUI> dailyTab;
    Ref<TaskWeeklyTabUI> weeklyTab;
    /// A panel may go without the ranking tab.
    Ref<Button> rankButton;
    Ref<TaskRankTabUI> rankTab;
    Ref<TaskMainBarUI> mainBar;
    Ref<DailyWeeklyButton> daily;
    Ref<DailyWeeklyButton> weekly;
    Ref<Object> lockedNote;
    Ref<Button> mainBarButton;
    Ref<Button> stepPopupCloseButton;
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

/// The HUD's tasks button as the scene lays it out: the button and the bar under it. It does nothing of its own.
class TaskInGameButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("taskButtonBar", taskButtonBar)("taskButton", taskButton); }

private:
    Ref<RectTransform> taskButtonBar;
    Ref<Button> taskButton;
};

class TaskPanelCloser : public RBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zarv
