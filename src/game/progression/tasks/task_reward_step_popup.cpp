/*
 * Shows the milestone track as a column of claimable rows beside a progress bar. The popup keeps a
 * pool of rows, gives each milestone one, and picks its look from the claimed flag, the current
 * index and whether the current step is full. A click on a row goes to the manager's static calls,
 * and the popup refills the bar when the claimed event is raised. The popup's Init has to store
 * the manager before the rows are set, because SetMilestones stops after hiding the rows when it
 * has none.
 */
#include "game/progression/tasks/task_reward_step_popup.h"

#include <algorithm>

#include "game/app/events/task_events.h"
#include "game/progression/milestones/milestone_track_hud.h"
#include "game/progression/tasks/task_parse.h"

namespace zarv {
namespace {

/// The bar reaches this far above the first step and below the last.
constexpr float kBarOverhang = 500;

}  // namespace

void TaskRewardStepObject::Describe(Fields& fields) {
    fields("taskNameText", taskNameText)("rewardText", rewardText)("priceText", priceText)("tick", tick);
    fields("defaultImage", defaultImage)("completedImage", completedImage)("claimedImage", claimedImage);
    fields("stepClaimButton", stepClaimButton)("movement", movement);
}

// SetMilestones calls this on each refresh, so the guard keeps a reused row from adding its click
// handler twice, which would run the claim twice for one click.
void TaskRewardStepObject::Init(MilestoneManager& owner) {
    if (initialized) return;
    initialized = true;
    manager = owner;
    stepClaimButton->OnClick.Add(this, &TaskRewardStepObject::OnButtonClick);
}

void TaskRewardStepObject::OnDestroy() {
    if (stepClaimButton) stepClaimButton->OnClick.RemoveAll(this);
}

// Keeps its own copy of the details, so a later change in the manager's list shows here only after
// another call. The icon goes to rewardText and the amount to priceText.
void TaskRewardStepObject::SetRewardStep(const MilestoneDetails& milestone) {
    currentMilestone = milestone;
    taskNameText->SetText(milestone.description);
    rewardText->SetText(TaskRewardExtensions::GetRewardIcon(milestone.Reward));
    priceText->SetText(TaskRewardExtensions::GetRewardAmount(milestone.Reward));
}

void TaskRewardStepObject::OnButtonClick() {
    OnStepClaimed();
}

void TaskRewardStepObject::OnStepClaimed() {
    // Only the current step, once full, is ever offered; the manager pays it and moves on.
    if (!manager || !MilestoneManager::IsCurrentMilestoneComplete()) return;
    MilestoneManager::CollectReward();
    SetClaimedGraphics();
}

void TaskRewardStepObject::SetDefaultGraphics() {
    Show(false, false);
}

void TaskRewardStepObject::SetCompletedGrahpics() {
    Show(true, false);
}

void TaskRewardStepObject::SetClaimedGraphics() {
    Show(false, true);
}

// Callers pass three pairs: neither flag for a waiting step, claimable alone for a full one,
// claimed alone for a paid one. Exactly one of the three images is then active.
void TaskRewardStepObject::Show(bool claimable, bool claimed) {
    stepClaimButton->SetInteractable(claimable);
    // A step not yet due shows what it pays in the button's place.
    stepClaimButton->GetObject().SetActive(claimable);
    taskNameText->GetObject().SetActive(!claimed);
    defaultImage->SetActive(!claimable && !claimed);
    completedImage->SetActive(claimable);
    claimedImage->SetActive(claimed);
    tick->SetActive(claimed);
    if (movement) movement->SetEnabled(claimable);
}

void TaskRewardStepPopup::Describe(Fields& fields) {
    fields("stepPrefab", stepPrefab)("animationTime", animationTime)("content", content)("fillBar", fillBar);
    fields("contentHeight", contentHeight)("scrollMovement", scrollMovement);
}

void TaskRewardStepPopup::Init(MilestoneManager& manager) {
    milestoneManager = manager;
    SetMilestones();
    EventManager::Task::OnMilestoneRewardClaimed.Add(this, &TaskRewardStepPopup::FillBar);
}

void TaskRewardStepPopup::OnDestroy() {
    EventManager::Task::OnMilestoneRewardClaimed.RemoveAll(this);
}

// Rows are hidden, not destroyed, so SetMilestones can fill them again.
void TaskRewardStepPopup::ResetAllMilestones() {
    for (const Ref<TaskRewardStepObject>& row : rewardStepObjects)
        if (row) row->GetObject().SetActive(false);
}

void TaskRewardStepPopup::SetMilestones() {
    ResetAllMilestones();
    if (!milestoneManager) return;
    const std::vector<MilestoneDetails>& milestones = MilestoneManager::GetAllMilestones();
    if (milestones.empty()) return;
    while (stepPrefab && rewardStepObjects.size() < milestones.size())
        rewardStepObjects.push_back(stepPrefab.Instantiate(&content->GetTransform()).Require<TaskRewardStepObject>());
    const int current = MilestoneManager::GetCurrentMilestoneIndex();
    const bool currentComplete = MilestoneManager::IsCurrentMilestoneComplete();
    // Without a prefab the pool cannot grow, so the smaller size keeps both index lookups in
    // range.
    const int rows = static_cast<int>(std::min(rewardStepObjects.size(), milestones.size()));
    for (int i = 0; i < rows; ++i) {
        TaskRewardStepObject& row = *rewardStepObjects[i];
        const MilestoneDetails& milestone = milestones[i];
        row.Init(*milestoneManager);
        row.GetObject().SetActive(true);
        row.SetRewardStep(milestone);
        // Claimed is tested first, so a paid step keeps its tick even if the current index still
        // points at it.
        if (milestone.isClaimed)
            row.SetClaimedGraphics();
        else if (i == current && currentComplete)
            row.SetCompletedGrahpics();
        else
            row.SetDefaultGraphics();
    }
    // The content goes back to the top first, because ResizeFillBar ends in FillBar, which sets
    // the scroll position.
    ResizeContent(rows);
    ResizeFillBar(rows);
}

void TaskRewardStepPopup::ResizeContent(int rows) {
    content->SetHeight(static_cast<float>(rows) * contentHeight);
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void TaskRewardStepPopup::ResizeFillBar(int rows) {
    if (!fillBar) return;
    // Four rows of 125 give 500, and the overhang at both ends makes it 1500.
    fillBarHeight = contentHeight * static_cast<float>(rows) + 2 * kBarOverhang;
    fillBar->Require<RectTransform>().SetHeight(fillBarHeight);
    FillBar();
}

void TaskRewardStepPopup::FillBar() {
    if (!fillBar || fillBarHeight <= 0) return;
    const std::vector<MilestoneDetails>& milestones = MilestoneManager::GetAllMilestones();
    const auto claimed = static_cast<int>(std::ranges::count(milestones, true, &MilestoneDetails::isClaimed));
    const auto total = static_cast<int>(milestones.size());
    // The half-step sum below would stop short here: with 4 of 4 claimed it gives 1062.5 of 1500,
    // about 0.71, so a finished track is set to full directly.
    if (claimed >= total) {
        fillBar->SetFillAmount(1);
        return;
    }
    // To the middle of the first step not yet claimed, and the list scrolled to it.
    const float reach = contentHeight * static_cast<float>(claimed) + contentHeight * 0.5f + kBarOverhang;
    // With 1 of 4 claimed the reach is 125 + 62.5 + 500 = 687.5, and of 1500 that fills about
    // 0.46.
    fillBar->SetFillAmount(reach / fillBarHeight);
    if (scrollMovement) scrollMovement->SetScrollBarValues(total, claimed);
}

}  // namespace zarv
