#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/milestones/milestone_track.h"

namespace zarv {

/// Slides a list from its top down to the place of one of its rows.
class ScrollMovement : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Animate(); }

    void SetScrollBarValues(int count, int index);
    float AnimationTime = 1.5f;

private:
    void Animate();

    Ref<ScrollView> rect;
    int maxObject = 0;
    int currentIndex = 0;
    Tween tween;
};

/// One step of a track: its reward, how much of the track's currency the player has of its target, and a lock or a
/// tick.
class MilestoneUIRewardElement : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Initialise(const MilestoneLocalData& data, const MilestoneElementSettings& step);
    void ConfigSettings();
    void UpdateLayout();
    /// Refreshes the state from the wallet, and answers it.
    MilestoneElementState CheckForClaimable();
    void Claimed();
    MilestoneElementState State() const { return state; }
    const MilestoneElementSettings& Settings() const { return *settings; }

private:
    void ShowState();

    Ref<Image> frame;
    Ref<Image> rewardIcon;
    Ref<Text> rewardAmount;
    Ref<Text> rewardTitle;
    Ref<Image> titleIcon;
    Ref<Image> rewardProgressBar;
    Ref<Text> rewardProgressAmount;
    Ref<Image> milestoneCurrencyIcon;
    Ref<Object> lockGo;
    Ref<Object> tickGo;
    Ref<Text> eventPearlAmountText;
    Ref<Image> eventPearlImage;
    MilestoneElementState state = MilestoneElementState::Null;
    const MilestoneLocalData* localData = nullptr;
    const MilestoneElementSettings* settings = nullptr;
};

class MilestoneUIRewardLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Create(const MilestoneLocalData& data);
    void InitialiseLayout();
    void UpdateLayout();
    void Clear();
    const std::vector<Ref<MilestoneUIRewardElement>>& Elements() const { return elements; }

private:
    Ref<Transform> parent;
    Template mePrefab;
    std::vector<Ref<MilestoneUIRewardElement>> elements;
    float elementScale = 1;
};

/// The claim button, which takes every open step at once.
class MilestoneUIClaimLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("claimButton", claimButton)("claimText", claimText); }
    void Initialise(MilestoneLocalData& data) { localData = &data; }
    void OnEnable() override;
    void OnDisable() override;
    void InitialiseLayout();

private:
    Ref<Button> claimButton;
    Ref<Text> claimText;
    MilestoneLocalData* localData = nullptr;
};

/// How far along the whole track the player is.
class MilestoneUIProgressLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("progressBar", progressBar); }
    void Initialise(const MilestoneLocalData& data) { localData = &data; }
    void UpdateProgressBar();

private:
    Ref<Image> progressBar;
    const MilestoneLocalData* localData = nullptr;
};

/// The screen of a track: its steps in a list, first at the bottom, the bar of the whole, and the claim while a step
/// is open.
class MilestoneHUD : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Initialise(MilestoneLocalData& data);
    void InitialiseCanvas();
    void UpdateCanvas();
    void ActivateClaimLayout();
    void InactivateClaimLayout();
    /// To the last claimed step, for a building's track.
    void Scroll();
    /// To the current step, for a live event's track.
    void StartScrollAnim();
    MilestoneUIRewardLayout& RewardLayout() const { return *rewardLayout; }

private:
    Ref<MilestoneUIClaimLayout> claimLayout;
    Ref<MilestoneUIProgressLayout> progressLayout;
    Ref<MilestoneUIRewardLayout> rewardLayout;
    Ref<RectTransform> layoutClaim;
    Ref<RectTransform> layoutRewards;
    float claimHeight = 170;
    Ref<ScrollView> scrollbar;
    Ref<ScrollMovement> scrollMovement;
    MilestoneLocalData* localData = nullptr;
    Tween scrollTween;
};

}  // namespace zarv
