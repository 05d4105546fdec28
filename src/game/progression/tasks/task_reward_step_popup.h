#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/widgets/manual_button_movement.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/milestones/milestone_manager.h"

namespace zarv {

class ScrollMovement;

/// One step of the task milestone track: its name and reward, and a claim button while it is the current step and
/// full, or a tick once claimed.
class TaskRewardStepObject : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    void Init(MilestoneManager& manager);
    void SetRewardStep(const MilestoneDetails& milestone);
    void SetDefaultGraphics();
    void SetCompletedGrahpics();
    void SetClaimedGraphics();
    const MilestoneDetails& CurrentMilestone() const { return currentMilestone; }

private:
    void OnButtonClick();
    void OnStepClaimed();
    void Show(bool claimable, bool claimed);

    Ref<Text> taskNameText;
    Ref<Text> rewardText;
    Ref<Text> priceText;
    Ref<Object> tick;
    Ref<Object> defaultImage;
    Ref<Object> completedImage;
    Ref<Object> claimedImage;
    Ref<Button> stepClaimButton;
    Ref<ButtonMovement> movement;
    MilestoneDetails currentMilestone{};
    Ref<MilestoneManager> manager;
    bool initialized = false;
};

/// The steps of the task milestone track in a column beside a bar that fills down to the first step not yet claimed.
class TaskRewardStepPopup : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    /// Called once by the task panel.
    void Init(MilestoneManager& manager);
    void SetMilestones();
    void ResetAllMilestones();
    void FillBar();
    float FillAmount() const { return fillBar ? fillBar->FillAmount() : 0; }

private:
    void ResizeContent(int rows);
    void ResizeFillBar(int rows);

    /// Rows made from it as the track needs them, kept for the next opening.
    Template stepPrefab;
    std::vector<Ref<TaskRewardStepObject>> rewardStepObjects;
    float animationTime = 1.5f;
    Ref<RectTransform> content;
    Ref<Image> fillBar;
    /// The height of one step along the bar.
    float contentHeight = 125;
    Ref<ScrollMovement> scrollMovement;
    float fillBarHeight = 0;
    Ref<MilestoneManager> milestoneManager;
};

}  // namespace zarv
