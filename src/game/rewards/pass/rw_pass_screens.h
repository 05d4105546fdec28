/*
 * Components that put a reward pass with two tracks, weekly and general, on screen. The shared
 * base classes work against IRWRewardService and IRWTrackService, and each track adds a thin
 * subclass whose Construct names that track's own interfaces and hands them to Attach. Claims and
 * video counts live in the services, so the components hold little more than widgets and
 * references. A change to a base class reaches both tracks.
 */
#pragma once

#include <vector>

#include "engine/core/guid.h"
#include "engine/core/static.h"
#include "engine/injection/resolver.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/app/widgets/manual_button_movement.h"
#include "game/rewards/pass/rw_pass_services.h"

namespace zarv {

/// The pass's panel, which opens on the weekly tab.
class RWPassPanel : public RBehaviour {
public:
    // Static like Show and Hide, so neither callers nor listeners need a panel instance.
    static inline Event<> OnShowView;
    static inline Event<> OnHideView;

    void OnCreate() override;

    static void Show();
    static void Hide();

private:
    // Static because Show and Hide have no instance to read it from.
    static inline Static<Ref<UiView>> view;
};

/// One reward of a track: locked, claimable or collected, with the videos it needs and how far its step is.
class RWUIViewItem : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    // `order` is the reward's position in the track's table, counted from 0. The same number goes
    // to the reward service, which asks for GetPerStep() * (order + 1) videos: with a step of 5,
    // order 2 needs 15.
    void Load(int order);
    int Order() const { return _order; }

protected:
    // Takes the common reward interface, so the row's own code is the same for both tracks.
    void Attach(IRWRewardService& rewards, IRWRewardMetaDataService& metaData);

private:
    void CheckState();
    void CheckRewards();
    void CheckRWCountProgress();
    // IRWRewardService::Claim gives nothing unless the order is the next one, even where CanClaim
    // is true for it. With orders 0 and 1 both within reach, 1 has to wait until 0 is taken.
    void OnClaimClicked();

    Ref<Button> _claimButton;
    Ref<Object> _claimableProgContainer;
    Ref<Text> _claimRequireRWCountText;
    Ref<Image> _claimProgress;
    Ref<Object> _lockState;
    Ref<Object> _claimedState;
    Ref<Object> _claimableState;
    Ref<Object> _lockContainer;
    Ref<Object> _rewardContainer;
    Ref<Image> _rewardIcon;
    Ref<Text> _rewardText;
    Ref<IRWRewardService> _rewardService;
    Ref<IRWRewardMetaDataService> _metaData;
    // Until Load runs this is 0, which is also the first reward's valid order, so Order() alone
    // does not tell whether a row has been loaded.
    int _order = 0;
};

// The parameter types are the whole point of this subclass: both tracks' services share the base
// IRWRewardService, so asking for that base would not say which track is meant.
class RWGeneralUIViewItem : public RWUIViewItem {
public:
    void Construct(IRWGeneralRewardService& rewards, IRWRewardMetaDataService& metaData) { Attach(rewards, metaData); }
};

class RWWeeklyUIViewItem : public RWUIViewItem {
public:
    void Construct(IRWWeeklyRewardService& rewards, IRWRewardMetaDataService& metaData) { Attach(rewards, metaData); }
};

/// A track's list of rows, built when the track opens.
class RWUIView : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    // Hands out the view's own list rather than a copy, so iterators into it do not survive a
    // change to the list.
    const std::vector<Ref<RWUIViewItem>>& Items() const { return _viewItemList; }

protected:
    // Both services must belong to the same track. These base types cannot enforce that; the typed
    // Construct of each subclass does.
    void Attach(IRWRewardService& rewards, IRWTrackService& track, Resolver& resolver);

private:
    void Initialize();
    void LoadItems();

    Ref<Object> _container;
    Ref<Object> _background;
    Ref<Object> _viewItem;
    Ref<Transform> _viewItemContainer;
    Ref<Object> _lastOne;
    Ref<IRWRewardService> _rewardService;
    Ref<IRWTrackService> _trackService;
    Ref<Resolver> _resolver;
    std::vector<Ref<RWUIViewItem>> _viewItemList;
};

class RWGeneralUIView : public RWUIView {
public:
    void Construct(IRWGeneralRewardService& rewards, IRWGeneralService& track, Resolver& resolver) {
        Attach(rewards, track, resolver);
    }
};

class RWWeeklyUIView : public RWUIView {
public:
    void Construct(IRWWeeklyRewardService& rewards, IRWWeeklyService& track, Resolver& resolver) {
        Attach(rewards, track, resolver);
    }
};

// Pairs each track's view with its own button. ShowWeekly and ShowGeneral are public, so a tab can
// also be chosen without a press.
class RWPassPanelTabView : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void ShowWeekly();
    void ShowGeneral();

private:
    Ref<RWGeneralUIView> GeneralView;
    Ref<Button> GeneralViewButton;
    Ref<RWWeeklyUIView> WeeklyView;
    Ref<Button> WeeklyViewButton;
};

/// Takes every claimable reward of a track at once, and beckons while there is one.
class RWUIClaimAll : public ManualButtonMovement {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void RefreshState();

protected:
    void Attach(IRWRewardService& rewards, IRWTrackService& track);

private:
    Ref<Button> _claimAllButton;
    // Its ClaimAll starts at the next reward in order and stops at the first one out of reach, so
    // the list it returns may be empty.
    Ref<IRWRewardService> _rewardService;
    Ref<IRWTrackService> _trackService;
};

class RWGeneralUIClaimAll : public RWUIClaimAll {
public:
    void Construct(IRWGeneralRewardService& rewards, IRWGeneralService& track) { Attach(rewards, track); }
};

class RWWeeklyUIClaimAll : public RWUIClaimAll {
public:
    void Construct(IRWWeeklyRewardService& rewards, IRWWeeklyService& track) { Attach(rewards, track); }
};

/// A mark while a track's next reward can be taken.
class RWUINotification : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("container", _container); }

protected:
    // Only the rewards are kept as a field, so whatever is needed from the track has to be set up
    // during this call.
    void Attach(IRWRewardService& rewards, IRWTrackService& track);

private:
    void Refresh();

    Ref<Object> _container;
    Ref<IRWRewardService> _rewardService;
};

class RWGeneralUINotification : public RWUINotification {
public:
    void Construct(IRWGeneralRewardService& rewards, IRWGeneralService& track) { Attach(rewards, track); }
};

class RWWeeklyUINotification : public RWUINotification {
public:
    void Construct(IRWWeeklyRewardService& rewards, IRWWeeklyService& track) { Attach(rewards, track); }
};

/// A mark while either track has something to take.
class RWPassPanelUINotification : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("container", _container); }
    // Takes all four services because the mark covers both tracks, but only the two reward
    // services are kept for later.
    void Construct(IRWWeeklyRewardService& weeklyRewards, IRWWeeklyService& weekly,
                   IRWGeneralRewardService& generalRewards, IRWGeneralService& general);

private:
    void Refresh();

    Ref<Object> _container;
    Ref<IRWWeeklyRewardService> _weekly;
    Ref<IRWGeneralRewardService> _general;
};

/// Brings a track's first claimable row into sight as the list appears.
class RWScrollHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("scrollbar", _scrollbar)("itemHeight", _itemHeight); }
    void OnEnable() override;

    /// Where the list goes for the first claimable row, else for the first row not yet collected; nothing when all
    /// are collected.
    static std::optional<float> TargetPosition(const IRWRewardService& rewards, float itemHeight);

protected:
    void Attach(IRWRewardService& rewards, IRWTrackService& track);

private:
    // A coroutine: the rewards and the list may change wherever it suspends, so values read before
    // such a point can be stale after it.
    Task<> ScrollToClaimable();

    Ref<ScrollView> _scrollbar;
    // Holds 250 unless the described field sets another value. TargetPosition is static and cannot
    // read it, so the height has to be passed in.
    float _itemHeight = 250;
    Ref<IRWRewardService> _rewardService;
    Ref<IRWTrackService> _trackService;
    // Kept as a member so that a scroll in progress can still be reached after the call that
    // started it.
    Tween scrollTween;
};

class RWGeneralScrollHandler : public RWScrollHandler {
public:
    void Construct(IRWGeneralRewardService& rewards, IRWGeneralService& track) { Attach(rewards, track); }
};

class RWWeeklyScrollHandler : public RWScrollHandler {
public:
    void Construct(IRWWeeklyRewardService& rewards, IRWWeeklyService& track) { Attach(rewards, track); }
};

/// The time left in the week.
class RWWeeklyUICooldown : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("remainingTime", _remainingTime); }
    // The calendar interface exists for the weekly track alone, which is why this class has no
    // general counterpart.
    void Construct(IRWWeeklyLifeTimeService& calendar);
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateText();

    Ref<Text> _remainingTime;
    Ref<IRWWeeklyLifeTimeService> _calendar;
    std::string _originalText;
    Guid ticker;
};

/// Keeps the pass's button away until the lifetime track opens.
class RWPassShowButtonStateHandler : public RBehaviour {
public:
    // A track offers both Initialized() and OnInitialized. The event is raised at the moment of
    // opening, so a component built after that has to ask the flag.
    void Construct(IRWGeneralService& general);
};

class RWPassPanelCloseButton : public RBehaviour {
public:
    void OnCreate() override;
};

/// The drawer's button of the pass.
class RWPassPanelShowButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("button", _button); }
    void OnCreate() override;

private:
    Ref<Button> _button;
};

}  // namespace zarv
